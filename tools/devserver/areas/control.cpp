// The address that takes commands, and the commands that steer faults and the hall.
#include "devserver/server.h"

namespace DevServer {
namespace {

using namespace Platform;

// The digits are random, so callers have to take the address from the deployed value and cannot
// have it written down.
void AddControlAddress(Server& server) {
    // Any page in a browser can post to a loopback port, so the path is a secret.
    const std::string path = "/control/" + RandomDigits();
    server.Deploy("devserver.control", Json(server.Url(path)));
    server.seen.Note("devserver.control", path);
    // A command that throws becomes a 400 with the error's text, so the caller learns why it
    // failed. The commands below rely on this and simply throw.
    server.OnHttp(path, [&server](const Request& request) -> Reply {
        try {
            return {200, server.Control(request.body), "text/plain"};
        } catch (const std::exception& error) {
            return {400, error.what(), "text/plain"};
        }
    });
}

// The commands that add faults differ only in name, fault and help text. The handler copies the
// fault, since the parameters are gone by the time it runs.
void AddFaultCommand(Server& server, std::string name, Fault fault, std::string meaning) {
    server.OnCommand(name, "TEXT [COUNT|always]", meaning, [&server, fault](const Words& words) {
        // Without a count the fault applies once: "drop login" is the same as "drop login 1". The
        // count has to fit in 16 bits, and "always" stands for no limit.
        const std::string count = words.size() > 1 ? words[1] : "1";
        server.faults.Add(fault, Word(words, 0), count == "always" ? Faults::kAlways : Parse<uint16_t>(count));
        return "";
    });
}

// The help for "stall", "cut" and "corrupt" says "it" for the reply that the text of "drop"
// describes, so "drop" should stay first.
void AddFaultCommands(Server& server) {
    AddFaultCommand(server, "drop", Fault::Drop, "lose the next reply whose path or dispatch key holds the text");
    AddFaultCommand(server, "stall", Fault::Stall, "hold it back until \"mend\"");
    AddFaultCommand(server, "cut", Fault::Cut, "send half of it and hang up");
    AddFaultCommand(server, "corrupt", Fault::Corrupt, "send it with wrong bytes");
    server.OnCommand("mend", "", "end every fault", [&server](const Words&) {
        server.Mend();
        return "";
    });
    // With an expected number this works as a check: a mismatch throws, and the control address
    // answers 400 with the actual count.
    server.OnCommand("count", "TEXT [EXPECTED]", "print or check how many such replies there were",
                     [&server](const Words& words) {
                         const int count = server.faults.Count(Word(words, 0));
                         if (words.size() > 1 && count != Parse<int>(words[1])) throw Error("There were {}", count);
                         return ToText(count);
                     });
}

void AddHallCommands(Server& server) {
    Hall& hall = server.hall;
    server.OnCommand("hall", "kick|down|up", "hang up on the hall's clients; also refuse new ones; stop that",
                     [&hall](const Words& words) {
                         const std::string& what = Word(words, 0);
                         // Checked before the first change, so a mistyped word leaves the hall as
                         // it was.
                         if (what != "kick" && what != "down" && what != "up")
                             throw ArgumentError("The hall cannot \"{}\"", what);
                         // "kick" hangs up and leaves the state alone, "down" does both and "up"
                         // only admits clients again. The state is set before the sockets close,
                         // so a client that reconnects at once already finds the hall down.
                         if (what != "kick") hall.socket.isDown = what == "down";
                         if (what != "up") hall.socket.CloseAll();
                         return "";
                     });
    server.OnCommand("push", "CMD RESULT", "send a hall message with that JSON result to the player",
                     [&server](const Words& words) {
                         // The first word is the command's name, and the JSON is read from the
                         // second word on.
                         server.hall.Push(server.players.Current(), Word(words, 0), AsObject(JsonFrom(words, 1)));
                         return "";
                     });
    server.OnCommand("balance", "CURRENCY [AMOUNT]", "set or print the player's balance",
                     [&server](const Words& words) {
                         Player& player = server.players.Current();
                         // Indexing the map would create a missing currency, so an unknown name is
                         // refused first.
                         if (!player.balances.contains(Word(words, 0)))
                             throw KeyError("There is no currency \"{}\"", words[0]);
                         if (words.size() > 1) {
                             // Read as an unsigned number, because a balance cannot be negative,
                             // then narrowed to the signed type in which balances are kept.
                             player.balances[words[0]] = Narrow<int64_t>(Parse<uint64_t>(words[1]));
                             // The client is told only when the balance was set. Printing it sends
                             // nothing.
                             server.hall.PushBalances(player);
                         }
                         return ToText(player.balances[words[0]]);
                     });
}

void Install(Server& server) {
    AddControlAddress(server);
    AddFaultCommands(server);
    AddHallCommands(server);
}

const Area kArea(Install);

}  // namespace
}  // namespace DevServer
