#include "tools/packer/catalogues.h"

#include <gettext-po.h>

#include <cstdlib>
#include <iostream>
#include <ranges>

#include "platform/c_handle.h"
#include "platform/language.h"

namespace packer {
namespace {

using PoFile = platform::CHandle<po_file, po_file_free>;

/// The library requires that its handler does not return from a fatal error.
void report(int severity, po_message_t, const char* file, std::size_t line, std::size_t, int,
            const char* text) {
  std::cerr << (file ? file : "catalogue") << ":" << line << ": " << text << "\n";
  if (severity != PO_SEVERITY_WARNING) std::_Exit(EXIT_FAILURE);
}

void reportTwo(int severity, po_message_t message, const char* file, std::size_t line,
               std::size_t column, int multiline, const char* text, po_message_t, const char*,
               std::size_t, std::size_t, int, const char*) {
  report(severity, message, file, line, column, multiline, text);
}

constexpr po_xerror_handler kHandler{report, reportTwo};

std::map<Message, std::string> readCatalogue(const Path& path) {
  std::map<Message, std::string> texts;
  const PoFile file(po_file_read(path.c_str(), &kHandler));
  if (!file) return texts;
  const platform::CHandle<struct po_message_iterator, po_message_iterator_free> messages(
      po_message_iterator(file.get(), nullptr));
  while (po_message_t message = po_next_message(messages.get())) {
    if (po_message_is_fuzzy(message) || po_message_is_obsolete(message)) continue;
    const char* context = po_message_msgctxt(message);
    texts[{context ? context : "", po_message_msgid(message)}] = po_message_msgstr(message);
  }
  return texts;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    out += c == '\n' ? "\\n" : c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
  }
  return out + "\"";
}

}  // namespace

Catalogues::Catalogues(const Path& folder, bool allowUntranslated)
    : allowUntranslated_(allowUntranslated) {
  for (const std::string_view key : platform::LanguageArray | std::views::drop(2)) {
    languages_[std::string(key)] = readCatalogue(folder / (std::string(key) + ".po"));
  }
}

std::vector<std::string> Catalogues::translate(const Message& message, const std::string& source,
                                               const std::string& note) {
  const Path file = source.substr(0, source.rfind(':'));
  uses_[message].files.insert(file.parent_path().filename() / file.filename());
  if (!note.empty()) uses_[message].notes.insert(note);

  std::vector<std::string> texts{message.english};
  for (const std::string_view key : platform::LanguageArray | std::views::drop(2)) {
    const std::string& text = languages_[std::string(key)][message];
    if (text.empty() && !allowUntranslated_) {
      throw SourceError(source + ": po/" + std::string(key) + ".po lacks " +
                        quoted(message.english));
    }
    texts.push_back(text.empty() ? message.english : text);
  }
  return texts;
}

void Catalogues::writeTemplate(const Path& path) const {
  std::string out =
      "# Every text of the game. Written by the build target `messages`; do not edit.\n"
      "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
  for (const auto& [message, use] : uses_) {
    out += "\n";
    for (const std::string& note : use.notes) out += "#. " + note + "\n";
    for (const std::string& file : use.files) out += "#: " + file + "\n";
    if (!message.context.empty()) out += "msgctxt " + quoted(message.context) + "\n";
    out += "msgid " + quoted(message.english) + "\nmsgstr \"\"\n";
  }
  writeFile(path, out);
}

}  // namespace packer
