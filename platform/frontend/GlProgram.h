#pragma once
// A linked GL shader program built from one shader body per stage. Each body is compiled under
// a desktop GL 3.3 core header or a GLES 3.0 header, so the same text serves both. Internal to
// the front end.
#include <string>

namespace nl {

class Log;

class GlProgram {
  public:
    /// Which version header is put in front of each body.
    enum class Dialect { Gl33Core, Gles30 };
    /// The dialect of the context the window opens: GLES 3.0 in the page (WebGL2).
#ifdef __EMSCRIPTEN__
    static constexpr Dialect kNative = Dialect::Gles30;
#else
    static constexpr Dialect kNative = Dialect::Gl33Core;
#endif

    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Compiles and links; false (with the driver's message on `log`, naming `name`) on failure.
    bool build(const char* name, const char* vertexBody, const char* fragmentBody, Log& log,
               Dialect dialect = kNative);
    /// The GL program id, 0 until built.
    unsigned id() const { return id_; }
    /// The uniform location of `name` (-1 when the program has none).
    int uniform(const char* name) const;
    /// The version header of `dialect` (ends with a newline).
    static std::string header(Dialect dialect, bool fragment);

  private:
    unsigned id_ = 0;
};

} // namespace nl
