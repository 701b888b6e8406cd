// The order of version numbers such as 1.4.2.
#pragma once

#include <string_view>

namespace economy {

/// Compares part by part; a missing part counts as 0. False unless both texts are whole numbers
/// separated by dots.
bool isHigherVersion(std::string_view version, std::string_view than);

}  // namespace economy
