#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"

/// Thin owners of OpenGL ES 3.0 objects. All of them need a current context: the window's, or UseOffscreenContext().
namespace engine::gl {

/// Makes a context that needs no display, unless one is current already. It lasts as long as the process.
/// Throws when the machine has no OpenGL ES 3.
void UseOffscreenContext();

/// Owns the name of one GL object.
class Handle {
 public:
  using Release = void (*)(unsigned name);

  Handle() = default;
  Handle(unsigned name, Release release) : name(name), release(release) {}
  Handle(Handle&& other) noexcept { *this = std::move(other); }
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  operator unsigned() const { return name; }

 private:
  unsigned name = 0;
  Release release = nullptr;
};

/// A vertex and a fragment shader. The version line and the default precisions (highp) are put before both.
class Program {
 public:
  /// Throws with the compiler's words. `prelude` goes before both sources, for #defines and shared functions.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

  void Use() const;

  /// Sets a uniform of the program in use. A sampler takes its texture unit.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, Color value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  Handle handle;
};

enum class Format {
  Rgba,
  Red,   ///< One byte a texel, read as `.r`.
  Depth  ///< For a `sampler2DShadow`.
};

struct Sampling {
  bool repeat = false;
  bool mipmaps = false;
};

/// A smoothly filtered 2D texture. The first row of its data is at v = 0.
class Texture {
 public:
  /// What it holds is undefined until it is written.
  Texture(int width, int height, Format format = Format::Rgba, Sampling sampling = {});

  /// Holds the picture premultiplied.
  explicit Texture(const Picture& picture, Sampling sampling = {});

  /// Replaces a rectangle with tightly packed texels, as they are.
  void Write(int x, int y, int width, int height, const void* texels);

  void Bind(int unit = 0) const;
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  friend class Target;

  Handle handle;
  int width, height;
  Format format;
  Sampling sampling;
};

enum class Scalar { Float, UnitByte /* 0..255 read as 0..1 */ };

/// One input of a vertex shader.
struct Attribute {
  int location;
  int count;
  size_t offset;
  Scalar scalar = Scalar::Float;
};

/// Triangles on the graphics card: vertices, 32-bit indices and, where wanted, a record for each instance.
class Geometry {
 public:
  Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);

  void DescribeInstances(size_t instanceSize, std::initializer_list<Attribute> attributes);

  void SetVertices(std::span<const std::byte> bytes);
  void SetIndices(std::span<const uint32_t> indices);
  void SetInstances(std::span<const std::byte> bytes);

  /// One draw call, with the program in use.
  void Draw(size_t firstIndex, size_t indexCount, size_t instanceCount = 1) const;

 private:
  Handle layout, vertexBuffer, indexBuffer, instanceBuffer;
};

/// Somewhere to draw other than the window.
class Target {
 public:
  /// Colour and depth, with that many samples a pixel (0: one).
  Target(int width, int height, int samples = 0);

  /// Draws into a texture, which must outlive this: colour without depth, or depth alone.
  explicit Target(const Texture& texture);

  /// Later drawing goes to all of this target.
  void Bind() const;

  /// Copies the colours, averaging the samples, to a target of the same size.
  void CopyTo(const Target& other) const;

  /// For a target without samples. Waits until the drawing is done.
  Picture Read() const;

  int Width() const { return width; }
  int Height() const { return height; }

  /// The window's own surface.
  static Target OfWindow(int width, int height);

 private:
  Target() = default;

  Handle frame, colors, depths;
  int width = 0, height = 0;
};

/// How triangles meet what is already drawn.
struct State {
  bool depthTest = false;
  bool depthWrite = false;
  bool blend = true;  ///< The shader gives premultiplied colours.
  bool cullBackFaces = false;
};

void Apply(State state);
void ClearColor(Color color);
void ClearDepth();

/// What has been drawn since the count was last reset.
struct Counts {
  int64_t drawCalls = 0;
  int64_t triangles = 0;
};

Counts& Drawn();

/// Whether the processor does the drawing, as on a machine without a graphics card.
bool IsSoftware();

}  // namespace engine::gl
