/*
 * Uploads a draw list's vertices and indices in one go, then issues an indexed draw for each batch
 * that is not empty, in list order. The constructor fixes the vertex layout and looks up the three
 * programs. Paint sets the blending and scissor state that the draws rely on, and BindAtlas brings
 * the glyph texture up to date before a batch reads it.
 */
#include "engine/ui/painter.h"

#include <utility>

namespace boleia {
namespace {

// OpenGL takes an offset into the bound buffer in the guise of a pointer.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void Stream(GLenum buffer, const std::vector<T>& items) {
  // Replaces the buffer's whole store, so the list may change in size from one call to the next.
  glBufferData(buffer, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

}  // namespace

UiPainter::UiPainter(GlDevice& device)
    : device_(device),
      array_(device.context, GlKind::VertexArray),
      vertices_(device.context, GlKind::Buffer),
      indices_(device.context, GlKind::Buffer),
      atlas_(device.context, GlKind::Texture) {
  // The order of these defines must follow the values of UiBatch::Source, which Draw uses as the
  // index.
  for (size_t i = 0; const char* defines : {"", "#define ATLAS", "#define PICTURE"}) {
    const GlProgram& program = device.Program("interface", defines);
    shaders_[i++] = {&program, program.Uniform("screen")};
  }
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  constexpr GLsizei kStride = sizeof(UiVertex);
  glVertexAttribPointer(0, 2, GL_FLOAT, false, kStride, Offset(offsetof(UiVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, false, kStride, Offset(offsetof(UiVertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, true, kStride, Offset(offsetof(UiVertex, color)));
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void UiPainter::Paint(DrawList& list, Size screen, bool warm) {
  for (const GLenum off : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glDisable(off);
  for (const GLenum on : {GL_BLEND, GL_SCISSOR_TEST}) glEnable(on);
  // Colours arrive multiplied by their alpha, hence GL_ONE for the source.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(array_);
  // The vertex array remembers the index buffer but not GL_ARRAY_BUFFER, which Stream is about to
  // fill.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Stream(GL_ARRAY_BUFFER, list.vertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, list.indices);

  for (const UiBatch& batch : list.batches) {
    if (batch.count == 0) continue;
    using enum UiBatch::Source;
    const UiBatch::Source source = batch.source == Plain && !warm ? Atlas : batch.source;
    if (source == Atlas) BindAtlas(list.atlas);
    if (batch.picture) device_.Bind(*batch.picture);
    Draw(source, batch, screen);
  }
  glDisable(GL_SCISSOR_TEST);
}

void UiPainter::Draw(UiBatch::Source source, const UiBatch& batch, Size screen) {
  const Shader& shader = shaders_[static_cast<size_t>(source)];
  shader.program->Use();
  glUniform2f(shader.screen, screen.x, screen.y);
  // Corners are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
  // becomes 10 to 21, a width of 11.
  const Size min = glm::round(batch.clip.min), max = glm::round(batch.clip.max);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
  glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT,
                 Offset(batch.first * sizeof(uint32_t)));
  device_.drawn.triangles += batch.count / 3;
  ++device_.drawn.drawCalls;
}

void UiPainter::BindAtlas(GlyphAtlas& atlas) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  const int side = atlas.side();
  // The side starts at 0, so the first call allocates. Later calls do so when the atlas has
  // changed size; the new store has undefined contents until rows are uploaded.
  if (std::exchange(atlasSide_, side) != side) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // The default filter wants mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // x is the first changed row and y is one past the last: {12, 20} uploads 8 rows, starting at
  // byte 12 * side of the coverage.
  const Size rows = atlas.TakeChangedRows();
  if (rows.y <= rows.x) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, side, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                  &atlas.coverage()[rows.x * side]);
}

}  // namespace boleia
