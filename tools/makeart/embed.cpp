#include "embed.h"

#include <algorithm>
#include <sstream>

namespace makeart {
namespace {

constexpr int kBytesPerLine = 20;

void writeArray(std::ostringstream& out, std::size_t index, const std::string& bytes) {
  out << "const unsigned char kFile" << index << "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out << (i % kBytesPerLine == 0 ? "\n    " : " ")
        << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ',';
  }
  out << "\n};\n\n";
}

}  // namespace

std::string bundledSource(const std::vector<std::pair<std::string, std::string>>& files) {
  auto sorted = files;
  std::sort(sorted.begin(), sorted.end());
  std::ostringstream out;
  out << "// Made by makeart from the artwork in resources/art; edit those, not this.\n\n"
         "#include <cstddef>\n\n#include \"forms/bundled.h\"\n\nnamespace {\n\n";
  for (std::size_t i = 0; i < sorted.size(); ++i) writeArray(out, i, sorted[i].second);
  out << "struct File {\n  std::string_view name;\n  const unsigned char* bytes;\n"
         "  std::size_t size;\n};\n\nconst File kFiles[] = {\n";
  for (std::size_t i = 0; i < sorted.size(); ++i)
    out << "    {\"" << sorted[i].first << "\", kFile" << i << ", sizeof kFile" << i << "},\n";
  out << "};\n\n}  // namespace\n\nnamespace forms {\n\n"
         "std::string_view bundledFile(std::string_view name) {\n"
         "  for (const File& file : kFiles)\n"
         "    if (file.name == name) return {reinterpret_cast<const char*>(file.bytes), file.size};\n"
         "  return {};\n}\n\n}  // namespace forms\n";
  return out.str();
}

}  // namespace makeart
