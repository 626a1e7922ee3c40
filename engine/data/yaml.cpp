/*
 * Parses YAML text into a tree of Nodes that know their file and line. Next pulls one event at a
 * time from libfyaml, and ReadNode descends recursively through lists and maps. On entry to
 * ReadNode the current event is the node's first, and on return it is its last, so each caller
 * steps on with Next. The parser's complaints are collected in a string, which FailSyntax turns
 * into an error at the right line.
 */
#include <fmt/core.h>
#include <libfyaml.h>

#include "engine/core/errors.h"
#include "engine/data/node.h"

namespace engine {
namespace {

/// Builds nodes from the parser's stream of events.
class YamlReader {
 public:
  YamlReader(std::string_view text, std::string fileName)
      : file(std::make_shared<const std::string>(std::move(fileName))) {
    fy_diag_cfg reporting;
    fy_diag_cfg_default(&reporting);
    reporting.fp = nullptr;
    reporting.colorize = false;
    reporting.show_source = false;
    reporting.user = &complaint;
    reporting.output_fn = [](fy_diag*, void* user, const char* part, size_t length) {
      static_cast<std::string*>(user)->append(part, length);
    };
    diagnostics.reset(fy_diag_create(&reporting));
    const fy_parse_cfg configuration{.diag = diagnostics.get()};
    parser.reset(fy_parser_create(&configuration));
    // The parser reads the text in place, so the text must live as long as the parsing.
    fy_parser_set_string(parser.get(), text.data(), text.size());
  }

  Node ReadDocument() {
    Node document{.file = file, .line = 1};
    for (int documents = 0; Next() != FYET_STREAM_END;) {
      if (event->type != FYET_DOCUMENT_START) continue;
      Next();
      document = ReadNode(0);
      if (++documents > 1) document.Fail("a file holds one document; remove the '---'");
    }
    return document;
  }

  // The event belongs to the parser and must be freed first; the members are destroyed after this
  // body.
  ~YamlReader() { fy_parser_event_free(parser.get(), event); }

 private:
  // ReadNode calls itself for each level, so this bounds the stack. The root has depth 0.
  static constexpr int kDeepest = 100;

  fy_event_type Next() {
    // This ends the life of the previous event and its token, so anything needed from them must be
    // copied before the next call.
    fy_parser_event_free(parser.get(), event);
    event = fy_parser_parse(parser.get());
    if (!event) FailSyntax();
    // The parser counts lines from 0. An event without a mark keeps the last line.
    if (const fy_mark* mark = fy_event_start_mark(event)) line = mark->line + 1;
    return event->type;
  }

  Node ReadNode(int depth) {
    Node node{.file = file, .line = line};
    if (depth > kDeepest) node.Fail("nested too deeply");
    switch (event->type) {
      case FYET_SCALAR: ReadScalar(node); break;
      case FYET_SEQUENCE_START:
        node.kind = Node::Kind::List;
        while (Next() != FYET_SEQUENCE_END) node.items.push_back(ReadNode(depth + 1));
        break;
      case FYET_MAPPING_START:
        node.kind = Node::Kind::Map;
        while (Next() != FYET_MAPPING_END) ReadEntry(node, depth + 1);
        break;
      default: node.Fail("aliases are not supported; make a template and 'use' it");
    }
    return node;
  }

  void ReadScalar(Node& node) const {
    fy_token* token = event->scalar.value;
    if (!token) return;
    size_t length = 0;
    const char* text = fy_token_get_text(token, &length);
    const std::string_view value(text ? text : "", length);
    // Only unquoted text can be null: `key: null` is null, while `key: "null"` is a string of four
    // letters.
    if (fy_token_scalar_style(token) == FYSS_PLAIN && (value.empty() || value == "~" || value == "null")) return;
    node.kind = Node::Kind::Scalar;
    node.text = value;
  }

  void ReadEntry(Node& map, int depth) {
    Node key = ReadNode(depth);
    if (!key.IsScalar()) key.Fail("a key must be a plain name");
    if (map.Find(key.text)) key.Fail(fmt::format("'{}' is given twice; remove one", key.text));
    Next();
    Node& value = map.items.emplace_back(ReadNode(depth));
    value.key = std::move(key.text);
    // Errors about a value point to its key, even when a list or map starts on the line below.
    value.line = key.line;
  }

  // The parser complains as "source:line:column: error: what".
  [[noreturn]] void FailSyntax() {
    const size_t what = complaint.find("error: ");
    if (what == std::string::npos) Node{.file = file, .line = line}.Fail("malformed YAML");
    // With "in:3:5: error: bad", `line` becomes 3 and the reason below is "bad", as 7 is the
    // length of "error: ". If nothing matches, `line` stays as it was.
    std::sscanf(complaint.c_str(), "%*[^:]:%d", &line);
    const std::string reason = complaint.substr(what + 7, complaint.find('\n', what) - what - 7);
    Node{.file = file, .line = line}.Fail(
        fmt::format("malformed YAML ({}); check the indentation, brackets and quotes here", reason));
  }

  std::shared_ptr<const std::string> file;
  // The diagnostics hold a pointer to this string, so the reader must not be copied or moved.
  std::string complaint;
  // Declared before the parser, which uses it, so that it is destroyed after it.
  std::unique_ptr<fy_diag, decltype(&fy_diag_unref)> diagnostics{nullptr, fy_diag_unref};
  std::unique_ptr<fy_parser, decltype(&fy_parser_destroy)> parser{nullptr, fy_parser_destroy};
  fy_event* event = nullptr;
  int line = 1;
};

}  // namespace

Node ParseYaml(std::string_view text, std::string file) { return YamlReader(text, std::move(file)).ReadDocument(); }

}  // namespace engine
