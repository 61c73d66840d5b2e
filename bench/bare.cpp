// The least that a program can do to show a frame: the baseline of start-up time and of memory.

#include <cstdio>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

int main(int argc, char** argv) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }

    constexpr const char* kVertex = "attribute vec4 corner; void main() { gl_Position = corner; }";
    constexpr const char* kFragment = "void main() { gl_FragColor = vec4(1.0); }";
    const GLuint program = glCreateProgram();
    for (const char* source : {kVertex, kFragment}) {
        const GLuint shader = glCreateShader(source == kVertex ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    constexpr float kCorners[] = {-1, -1, 3, -1, -1, 3};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
    glFinish();

    std::puts("= ready");
    std::fflush(stdout);
    // Whoever measures its memory keeps it alive, until the standard input ends.
    if (argc > 1 && std::string_view(argv[1]) == "--stay") std::getchar();
    SDL_Quit();
}
