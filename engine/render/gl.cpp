/*
 * Wraps the OpenGL ES 3 objects and calls that drawing needs. A Handle owns each GL object and
 * deletes it, while programs and targets throw if the driver turns them down. GL works on whatever
 * is bound, so most functions bind their object first and leave it bound afterwards. To draw, a
 * caller binds a Target, applies a State, uses a Program and sets its uniforms, binds textures and
 * then draws a Geometry, which adds to the counts in Drawn.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// GLSL wants the version before all else, so a prelude can only follow this. Fragment shaders have
// no default precision for floats, and no shader has one for shadow samplers.
constexpr std::string_view kShaderHead =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";

// With the two functions as template arguments the deleter captures nothing, so it can be a plain
// function pointer.
template <auto Generate, auto Delete>
Handle Make() {
  GLuint name = 0;
  Generate(1, &name);
  return {name, [](unsigned old) { Delete(1, &old); }};
}

Handle MakeBuffer() { return Make<glGenBuffers, glDeleteBuffers>(); }

// The frame stays bound, which Attach and CheckBoundFrame rely on.
Handle MakeBoundFrame() {
  Handle frame = Make<glGenFramebuffers, glDeleteFramebuffers>();
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  return frame;
}

// Works on the bound frame. The frame does not own the storage, so the returned handle has to be
// kept as long as the frame is in use. With 0 samples the storage is an ordinary one.
Handle Attach(GLenum attachment, GLenum format, int width, int height, int samples) {
  Handle storage = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
  return storage;
}

void CheckBoundFrame(int width, int height) {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("cannot draw a picture of {} x {}", width, height));
  }
}

Handle Compile(GLenum kind, std::string_view prelude, std::string_view source) {
  Handle shader(glCreateShader(kind), glDeleteShader);
  // The line break keeps a directive at the end of the prelude from running into the source. The
  // copy also ends in a null, which a string_view does not promise and glShaderSource needs here.
  const std::string text = fmt::format("{}{}\n{}", kShaderHead, prelude, source);
  const char* start = text.c_str();
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    // A longer log is cut off to fit, and still ends in a null.
    char words[2048] = {};
    glGetShaderInfoLog(shader, sizeof words, nullptr, words);
    throw std::runtime_error(fmt::format("a shader does not compile: {}", words));
  }
  return shader;
}

// Records the layout in the bound vertex array, reading from the buffer bound to GL_ARRAY_BUFFER
// at this moment, so both must be bound beforehand. A divisor of 0 advances once a vertex, and 1
// once an instance.
void Describe(size_t stride, std::initializer_list<Attribute> attributes, int divisor) {
  for (const Attribute& attribute : attributes) {
    const bool isFloat = attribute.scalar == Scalar::Float;
    glEnableVertexAttribArray(attribute.location);
    // Bytes are normalized, so 255 reaches the shader as 1.0; floats go through unchanged.
    glVertexAttribPointer(attribute.location, attribute.count, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    glVertexAttribDivisor(attribute.location, divisor);
  }
}

void Fill(GLenum kind, GLuint buffer, std::span<const std::byte> bytes) {
  glBindBuffer(kind, buffer);
  // Replaces the whole store, so the size may differ from one call to the next.
  glBufferData(kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

void UseOffscreenContext() {
  // Any context that is already current is used as it is.
  if (SDL_GL_GetCurrentContext()) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL would otherwise catch interrupt and terminate signals and turn them into quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // The window and the context are left alive on purpose, as the caller goes on to use them.
    if (window && SDL_GL_CreateContext(window)) return;
  }
  throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
}

// Swapping passes the old object to `other`, whose destructor releases it, and makes moving onto
// itself harmless.
Handle& Handle::operator=(Handle&& other) noexcept {
  std::swap(name, other.name);
  std::swap(release, other.release);
  return *this;
}

Handle::~Handle() {
  // Without a context there is nothing to call GL on, so a handle that outlives it just lets go.
  if (name != 0 && SDL_GL_GetCurrentContext()) release(name);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : handle(glCreateProgram(), glDeleteProgram) {
  // The shader's handle is gone by the end of the statement, but GL keeps an attached shader until
  // its program is deleted.
  glAttachShader(handle, Compile(GL_VERTEX_SHADER, prelude, vertexSource));
  glAttachShader(handle, Compile(GL_FRAGMENT_SHADER, prelude, fragmentSource));
  glLinkProgram(handle);
  GLint linked = 0;
  glGetProgramiv(handle, GL_LINK_STATUS, &linked);
  if (!linked) {
    char words[2048] = {};
    glGetProgramInfoLog(handle, sizeof words, nullptr, words);
    throw std::runtime_error(fmt::format("two shaders do not fit together: {}", words));
  }
}

void Program::Use() const { glUseProgram(handle); }

// As in the other overloads, the value goes to the program in use, so Use must come first. A name
// that the linked program lacks gives location -1, which GL ignores.
void Program::Set(const char* uniform, int value) const { glUniform1i(glGetUniformLocation(handle, uniform), value); }

void Program::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(handle, uniform), value); }

void Program::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(handle, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(handle, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(handle, uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Color value) const { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }

void Program::Set(const char* uniform, const Mat4& value) const {
  // Nothing is transposed, as the matrix is already stored column by column.
  glUniformMatrix4fv(glGetUniformLocation(handle, uniform), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(int width, int height, Format format, Sampling sampling)
    : handle(Make<glGenTextures, glDeleteTextures>()),
      width(width),
      height(height),
      format(format),
      sampling(sampling) {
  // Counts levels down to a single texel: 64 x 16 gives 7, with longer sides of 64, 32, 16, 8, 4,
  // 2 and 1.
  int levels = 1;
  while (sampling.mipmaps && (std::max(width, height) >> levels) > 0) ++levels;
  const GLenum storage = format == Format::Rgba ? GL_RGBA8 : format == Format::Red ? GL_R8 : GL_DEPTH_COMPONENT16;
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;

  Bind();
  // Fixes size and format for good; from here on only the contents can change.
  glTexStorage2D(GL_TEXTURE_2D, levels, storage, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Sampling then gives the result of a depth comparison instead of the depth, as a
  // sampler2DShadow expects.
  if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

Texture::Texture(const Picture& picture, Sampling sampling)
    : Texture(picture.width, picture.height, Format::Rgba, sampling) {
  // Colours are multiplied by alpha beforehand to suit the blending set in Apply.
  Write(0, 0, width, height, picture.Premultiplied().pixels.data());
}

void Texture::Write(int x, int y, int patchWidth, int patchHeight, const void* texels) {
  Bind();
  // By default GL expects rows padded to 4 bytes, and would read a red patch 5 wide as 8 bytes a
  // row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patchWidth, patchHeight, format == Format::Red ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, texels);
  // GL does not carry a change to level 0 over to the smaller levels by itself.
  if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, handle);
}

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : layout(Make<glGenVertexArrays, glDeleteVertexArrays>()), vertexBuffer(MakeBuffer()), indexBuffer(MakeBuffer()) {
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  Describe(vertexSize, attributes, 0);
}

// Must come before SetInstances, as the instance buffer is made here.
void Geometry::DescribeInstances(size_t instanceSize, std::initializer_list<Attribute> attributes) {
  instanceBuffer = MakeBuffer();
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  Describe(instanceSize, attributes, 1);
}

void Geometry::SetVertices(std::span<const std::byte> bytes) { Fill(GL_ARRAY_BUFFER, vertexBuffer, bytes); }

void Geometry::SetIndices(std::span<const uint32_t> indices) {
  // The index buffer's binding belongs to the vertex array, so filling it with another geometry's
  // array bound would change that one.
  glBindVertexArray(layout);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, std::as_bytes(indices));
}

void Geometry::SetInstances(std::span<const std::byte> bytes) { Fill(GL_ARRAY_BUFFER, instanceBuffer, bytes); }

void Geometry::Draw(size_t firstIndex, size_t indexCount, size_t instanceCount) const {
  if (indexCount == 0 || instanceCount == 0) return;
  glBindVertexArray(layout);
  // GL takes the start as an offset in bytes: index 6 is byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                          static_cast<GLsizei>(instanceCount));
  Drawn().drawCalls += 1;
  // 6 indices drawn for 10 instances count as 20 triangles.
  Drawn().triangles += static_cast<int64_t>(indexCount / 3 * instanceCount);
}

Target::Target(int width, int height, int samples) : frame(MakeBoundFrame()), width(width), height(height) {
  colors = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
  depths = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
  CheckBoundFrame(width, height);
}

// Draws into the texture without owning it, so the texture must outlive the target. A depth
// texture leaves the frame with no colours at all.
Target::Target(const Texture& texture) : frame(MakeBoundFrame()), width(texture.width), height(texture.height) {
  const GLenum attachment = texture.format == Format::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.handle, 0);
  CheckBoundFrame(width, height);
}

Target Target::OfWindow(int width, int height) {
  // Its frame keeps the name 0, which GL gives to the window's own and which Handle never
  // releases.
  Target window;
  window.width = width;
  window.height = height;
  return window;
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glViewport(0, 0, width, height);
}

// Also resolves a multisampled picture, for which GL requires equal rectangles on both sides;
// hence nothing is scaled. Both bindings are left changed, so a target must be bound again before
// drawing.
void Target::CopyTo(const Target& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.frame);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// GL cannot read pixels from a multisampled frame; such a target has to be copied to a plain one
// first.
Picture Target::Read() const {
  Picture picture(width, height);
  Bind();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL returns the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, while the middle one
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    Pixel* row = &picture.At(0, y);
    std::swap_ranges(row, row + width, &picture.At(0, height - 1 - y));
  }
  return picture;
}

// Sets every one of these switches each time, so nothing carries over from the previous pass.
void Apply(State state) {
  Enable(GL_DEPTH_TEST, state.depthTest);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depthWrite);
  Enable(GL_BLEND, state.blend);
  // Takes the source as it is, since its colours already contain their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Enable(GL_CULL_FACE, state.cullBackFaces);
  glFrontFace(GL_CW);  // Space is left-handed.
}

void ClearColor(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  // glClear respects the depth mask, so after a pass that writes no depth it would clear nothing.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// One set of counts for the whole process, which goes on adding up until a caller resets it.
Counts& Drawn() {
  static Counts counts;
  return counts;
}

// Needs a current context to ask for the name. Both prefixes belong to Mesa's software renderers.
bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace engine::gl
