// Collects a package's symbols, each only once, and the pictures that they wait for.
#pragma once

#include <map>
#include <string>

#include "runtime/symbol.h"
#include "tools/packer/baker.h"

namespace packer {

class LibraryBuilder {
 public:
  /// The symbol's number.
  int add(runtime::Symbol symbol);
  /// A stand-in for the job's pictures, until bake().
  runtime::Picture order(BakeJob job);
  void exportAs(const std::string& name, int symbol) { library_.exports[name] = symbol; }

  const runtime::Library& library() const { return library_; }
  /// The finished library; its pictures are files in `cache`.
  runtime::Library bake(const std::string& root, const Path& cache) const;

 private:
  runtime::Library library_;
  std::map<std::string, int> numbers_;
  BakeJobs jobs_;
};

}  // namespace packer
