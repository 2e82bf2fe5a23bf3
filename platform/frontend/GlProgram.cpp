/*
 * Turns two shader bodies into one linked GL program: build() puts the dialect's version header
 * before each body, compiles both stages and links them. The held id is replaced only after the
 * link has succeeded, so a failed build leaves the earlier program in use. Compile and link errors
 * reach the log with the driver's own text.
 */
#include "platform/frontend/GlProgram.h"

#include "platform/core/Log.h"

#include <SDL_opengl.h>

#include <vector>

namespace nl {
namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length, so 0 or 1 means no message. At least one zero
    // byte is kept, which makes the returned text a valid empty string then.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, const std::string& source, const char* name, Log& log) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log.error(std::string("shader ") + name +
                  (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                  " does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (id_)
        glDeleteProgram(id_);
}

std::string GlProgram::header(Dialect dialect, bool fragment) {
    if (dialect == Dialect::Gl33Core)
        return "#version 330 core\n";
    // Phones' GPUs take mediump as 16 bits, too coarse for world positions and shadow depths;
    // every GLES 3.0 GPU has highp in fragment shaders.
    return fragment ? "#version 300 es\nprecision highp float;\n" : "#version 300 es\n";
}

bool GlProgram::build(const char* name, const char* vertexBody, const char* fragmentBody, Log& log,
                      Dialect dialect) {
    GLuint vs = compile(GL_VERTEX_SHADER, header(dialect, false) + vertexBody, name, log);
    GLuint fs = compile(GL_FRAGMENT_SHADER, header(dialect, true) + fragmentBody, name, log);
    // Tested only after both stages were compiled, so one run logs the errors of each. The stage
    // that failed is 0, which glDeleteShader ignores.
    if (!vs || !fs) {
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // A shader still attached is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log.error(std::string("shader ") + name + " does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    if (id_)
        glDeleteProgram(id_);
    id_ = program;
    return true;
}

int GlProgram::uniform(const char* name) const {
    // GL silently ignores a uniform set at location -1, so callers need no check for a name the
    // linker dropped.
    return id_ ? glGetUniformLocation(id_, name) : -1;
}

} // namespace nl
