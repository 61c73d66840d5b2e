/*
 * Starts nginx as a child process with its own configuration in a temporary folder, and kills it
 * with the object. The constructor picks a free port, writes the configuration, launches and waits
 * for the id file; an early exit leads to another try with a new port.
 */
#include "support/nginx.h"

#include <csignal>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/socket/tcp_listener.h"
#include "platform/storage/files.h"

using namespace Platform;

namespace Testing {
namespace {

// A format string, so nginx's own braces are doubled. {0} is the port and {1} the served folder.
constexpr auto kConfiguration = R"(
daemon off;
master_process off;
pid nginx.pid;
events {{}}
http {{
    log_format brief '$status $uri';
    access_log access.log brief;
    sendfile on;
    client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp; uwsgi_temp_path temp; scgi_temp_path temp;
    server {{
        listen 127.0.0.1:{0};
        location /files/ {{ alias "{1}/"; }}
        location /slow/ {{ alias "{1}/"; limit_rate 200k; }}
    }}
}})";

pid_t Launch(const std::string& home, const std::string& configuration) {
    const pid_t process = fork();
    if (process < 0) throw IoError("nginx cannot be started");
    if (process > 0) return process;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/usr/sbin/nginx", "nginx", "-p", home.c_str(), "-c", configuration.c_str(), "-e", "error.log", nullptr);
    // Reached when `execl` fails. `_exit` ends the child without running the exit handlers it
    // inherited from the test program.
    _exit(127);
}

/// nginx writes its process id once it listens.
bool ComesUp(pid_t process, const std::string& idFile) {
    while (!Files::Exists(idFile)) {
        // Gives 0 while nginx still runs. Once it has ended it is reaped here, so a failed try
        // leaves no zombie.
        if (waitpid(process, nullptr, WNOHANG) != 0) return false;
        usleep(1000);
    }
    return true;
}

}  // namespace

Nginx::Nginx(const std::string& folder) {
    // Another process can take the free port before nginx does.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The listener is a temporary that goes at the end of this statement, which frees the port
        // for nginx.
        port = TcpListener().Port();
        process = Launch(home.Path(), home.Write("nginx.conf", fmt::format(kConfiguration, port, folder)));
        if (ComesUp(process, home / "nginx.pid")) return;
    }
    throw IoError("nginx does not start; is nginx-light installed?");
}

Nginx::~Nginx() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

std::string Nginx::Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

std::string Nginx::Log() const { return Files::ReadText(home / "access.log"); }

}  // namespace Testing
