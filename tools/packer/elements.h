// Reads the elements that are never baked: texts and touch areas.
#pragma once

#include <vector>

#include "runtime/symbol.h"
#include "tools/packer/catalogues.h"
#include "tools/packer/drawing.h"

namespace packer {

/// `matrix` maps the coordinates inside the element to those of its clip.
runtime::Text readText(Node element, const Matrix& matrix, const std::vector<Ancestor>& ancestors,
                       Catalogues& catalogues, const std::string& source);
runtime::Area readArea(Node element, const Matrix& matrix);
runtime::Area areaOf(const Rect& rect, const Matrix& matrix);

}  // namespace packer
