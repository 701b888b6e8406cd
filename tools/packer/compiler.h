// Cuts annotated SVG into symbols: clips where it is marked, and pictures in between.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/packer/catalogues.h"
#include "tools/packer/library_builder.h"
#include "tools/packer/sources.h"

namespace packer {

class Compiler {
 public:
  Compiler(Sources& sources, Catalogues& catalogues, LibraryBuilder& library)
      : sources_(sources), catalogues_(catalogues), library_(library) {}

  /// Exports every `tw:symbol` of the file.
  void compileFile(const Path& path);
  /// Any element or whole file, inside a timeline that has whatever labels it asks for. Only the
  /// scenes and cameras of `labels` are made, unless that is empty. Returns the symbol's number.
  int compilePreview(Node element, const std::set<std::string>& labels);

 private:
  struct Context;
  struct Content;
  class ClipSource;

  void visit(Node node, const Context& outer, Content& content);
  void visitElement(Node node, Context context, Content& content);
  void visitInside(Node node, Context context, Content& content);
  void visitScene(Node scene, const Context& context, Content& content);
  void addCameraButton(Node camera, const Context& context, Content& content);
  void addClip(Node node, const Context& context, Content& content);
  void addLitClip(Node scene, Context context, runtime::Symbol symbol, runtime::Placement placement,
                  Content& content);
  void addGlimpse(Node glimpse, Context context, Content& content);
  void addText(Node text, const Context& context, Content& content);
  void draw(Node node, const Context& context, Content& content);
  void endPicture(Content& content);
  void place(Content& inner, runtime::Placement placement, Content& content);
  int finish(Content& content);

  bool isPlain(Node node);
  bool liesOutside(Node node, const Matrix& matrix, const Rect& crop);

  Sources& sources_;
  Catalogues& catalogues_;
  LibraryBuilder& library_;
  std::set<std::string> onlyLabels_;
  std::map<Node, bool> plain_;
  std::map<Node, Rect> extents_;
};

}  // namespace packer
