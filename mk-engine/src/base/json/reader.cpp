/*
 * Parses JSON text by driving RapidJSON's event reader into Builder, which keeps a stack of open
 * containers and attaches each finished value to the one around it. Numbers are kept as text, so
 * no digits are lost. read_text first parses the text as it stands; if that fails on a number
 * beyond the double range, it parses a masked copy of equal length and recovers the number texts
 * by offset. Both passes share the limits on nesting and on values, and faults are located in the
 * caller's text, not in the copy.
 */
#include "json/reader.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <unordered_map>

#include "text/ascii.h"
#include "text/utf8.h"

namespace mk::json {

namespace {

using text::is_ascii_digit;

// Builds Values from the SAX events; numbers arrive as their decimal text.
class Builder {
 public:
  // With `originals`, each number arrives as a stand-in "0" and its text is looked up by where it began.
  Builder(const rapidjson::MemoryStream& stream, const std::unordered_map<std::size_t, std::string_view>* originals,
          std::size_t most_values, RepeatedKeys repeated)
      : stream_(stream), originals_(originals), values_left_(most_values), repeated_(repeated) {}

  bool Null() { return counted() && add(Value()); }
  bool Bool(bool b) { return counted() && add(Value::boolean(b)); }
  // With numbers requested as strings they arrive through RawNumber; these typed events must exist
  // for the reader's handler interface, and returning false would stop the parse.
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(int64_t) { return false; }
  bool Uint64(uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    if (!counted()) return false;
    if (originals_ != nullptr) {
      // The stream stands just past the number, so stepping back n characters gives its start. In
      // "[0    ]", masked from "[1e999]", the stream is at 2 and n is 1, which finds the entry for
      // offset 1.
      auto it = originals_->find(stream_.Tell() - n);
      if (it != originals_->end()) return add(Value::number(Number::from_text(std::string(it->second))));
    }
    return add(Value::number(Number::from_text(std::string(s, n))));
  }
  bool String(const char* s, rapidjson::SizeType n, bool) { return counted() && add(Value::string(std::string(s, n))); }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    // A key arrives inside an open object, so the stack is not empty. Keys do not use up the value
    // allowance.
    frames_.back().key.assign(s, n);
    return true;
  }
  bool StartObject() { return open(Value::object()); }
  bool EndObject(rapidjson::SizeType) {
    // The frame is moved out and popped before add runs, so that add sees the parent as the top,
    // or an empty stack for the root.
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    // Merging waits for the closing brace, when the members are complete; nested objects were
    // already merged at their own close.
    if (repeated_ == RepeatedKeys::LastValue) merge_repeated_keys(*f.container.as_object());
    return add(std::move(f.container));
  }
  bool StartArray() { return open(Value::array()); }
  bool EndArray(rapidjson::SizeType) {
    Frame f = std::move(frames_.back());
    frames_.pop_back();
    return add(std::move(f.container));
  }

  // Moves the result out, so it is for one call after a successful parse.
  Value take_root() { return std::move(root_); }
  bool too_deep() const { return too_deep_; }
  bool too_many() const { return too_many_; }

 private:
  // A container still being filled. The key waits here for its value, and stays in the parent's
  // frame while a nested container is open above it.
  struct Frame {
    Value container;
    std::string key;
  };

  // Each value takes one of the values left; none left stops the reading.
  bool counted() {
    if (values_left_ == 0) {
      too_many_ = true;
      return false;
    }
    --values_left_;
    return true;
  }

  bool open(Value container) {
    if (!counted()) return false;
    // With kMaxDepth containers already open, one more is refused. The value count is taken first,
    // so when both limits are hit at once the failure is reported as too many values.
    if (frames_.size() >= kMaxDepth) {
      too_deep_ = true;
      return false;
    }
    frames_.push_back(Frame{std::move(container), {}});
    return true;
  }

  bool add(Value v) {
    if (frames_.empty()) {
      root_ = std::move(v);
      return true;
    }
    // Frames hold just arrays and objects, so a container that is not an array can be dereferenced
    // as an object.
    Frame& top = frames_.back();
    if (Array* a = top.container.as_array()) a->push_back(std::move(v));
    else top.container.as_object()->push_back(Member{std::move(top.key), std::move(v)});
    return true;
  }

  // This must be the very stream the reader advances, since RawNumber works out offsets from its
  // position.
  const rapidjson::MemoryStream& stream_;
  const std::unordered_map<std::size_t, std::string_view>* originals_;
  std::vector<Frame> frames_;
  Value root_;
  std::size_t values_left_;
  RepeatedKeys repeated_;
  bool too_deep_ = false;
  bool too_many_ = false;
};

// read_text recognises this fault by its opening words, so no other message may start with them.
constexpr const char* kNumberFault = "number out of range";

const char* describe(rapidjson::ParseErrorCode code) {
  using namespace rapidjson;
  switch (code) {
    case kParseErrorDocumentEmpty: return "expected a value, found the end of the text";
    case kParseErrorDocumentRootNotSingular: return "trailing characters after the value";
    case kParseErrorValueInvalid: return "expected a value";
    case kParseErrorObjectMissName: return "expected a key in double quotes";
    case kParseErrorObjectMissColon: return "expected ':' after a key";
    case kParseErrorObjectMissCommaOrCurlyBracket: return "expected ',' or '}' in an object";
    case kParseErrorArrayMissCommaOrSquareBracket: return "expected ',' or ']' in an array";
    case kParseErrorStringUnicodeEscapeInvalidHex: return "invalid \\u escape in a string";
    case kParseErrorStringUnicodeSurrogateInvalid: return "invalid surrogate pair in a string";
    case kParseErrorStringEscapeInvalid: return "invalid escape in a string";
    case kParseErrorStringMissQuotationMark: return "unterminated string";
    case kParseErrorStringInvalidEncoding: return "invalid character in a string";
    case kParseErrorNumberTooBig: return kNumberFault;
    case kParseErrorNumberMissFraction:
    case kParseErrorNumberMissExponent: return "invalid number";
    default: return "syntax error";
  }
}

std::string located(std::string_view text, const char* what, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') ++line, line_start = i + 1;
  const std::size_t column = text::count_chars(text.substr(line_start, offset - line_start)) + 1;
  return std::string(what) + " at line " + std::to_string(line) + " column " + std::to_string(column);
}

// The JSON reader refuses numbers beyond the double range (such as 1e999) even when it hands
// numbers over as text. For a text that holds one, every number outside the strings is replaced by
// "0" and blanks of the same length, and its own text is kept by where it begins; the offsets,
// and so the places of any faults, stay the same. A reading of at most `most_values` values
// stops at the one after them, so later numbers are never read and stay as they are.
std::string mask_numbers(std::string_view text, std::unordered_map<std::size_t, std::string_view>& originals,
                         std::size_t most_values) {
  std::string masked(text);
  const std::size_t n = text.size();
  // Collects up to one number more than the bound, enough to cover the value at which the reading
  // stops.
  for (std::size_t i = 0; i < n && originals.size() <= most_values;) {
    const char c = text[i];
    if (c == '"') {
      // A backslash skips the character after it, so an escaped quote does not end the string and
      // digits inside strings stay untouched.
      for (++i; i < n && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      ++i;
      continue;
    }
    if (c != '-' && !is_ascii_digit(c)) {
      ++i;
      continue;
    }
    std::size_t j = c == '-' ? i + 1 : i;
    if (j >= n || !is_ascii_digit(text[j])) {
      i = j;
      continue;
    }
    // A JSON number cannot continue after a leading zero, so "012" is masked as two numbers and
    // remains a fault.
    if (text[j] == '0') ++j;
    else while (j < n && is_ascii_digit(text[j])) ++j;
    // The point is taken just when a digit follows, so in "1." it stays in the masked text for the
    // reader to refuse. The exponent below is probed with k for the same reason.
    if (j + 1 < n && text[j] == '.' && is_ascii_digit(text[j + 1])) {
      j += 2;
      while (j < n && is_ascii_digit(text[j])) ++j;
    }
    if (j < n && (text[j] == 'e' || text[j] == 'E')) {
      std::size_t k = j + 1;
      if (k < n && (text[k] == '+' || text[k] == '-')) ++k;
      if (k < n && is_ascii_digit(text[k])) {
        while (k < n && is_ascii_digit(text[k])) ++k;
        j = k;
      }
    }
    originals.emplace(i, text.substr(i, j - i));
    masked[i] = '0';
    for (std::size_t k = i + 1; k < j; ++k) masked[k] = ' ';
    i = j;
  }
  return masked;
}

// Iterative parsing keeps RapidJSON from recursing on nested input, and encoding validation makes
// it refuse malformed UTF-8.
constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag |
                            rapidjson::kParseValidateEncodingFlag;

BoundedRead parse_once(std::string_view text, std::string_view source,
                       const std::unordered_map<std::size_t, std::string_view>* originals, std::size_t most_values,
                       RepeatedKeys repeated) {
  // The reader consumes source, while messages below use text; this works because the two have the
  // same length and line breaks.
  rapidjson::MemoryStream stream(source.data(), source.size());
  rapidjson::Reader reader;
  Builder builder(stream, originals, most_values, repeated);
  rapidjson::ParseResult r = reader.Parse<kFlags>(stream, builder);
  // A false return from Builder also ends the parse with an error, so its two limit flags are
  // checked before the reader's code, which would say just "syntax error".
  if (r.IsError()) {
    if (builder.too_many())
      return {fail(located(text, ("more than " + std::to_string(most_values) + " values").c_str(), r.Offset())), true};
    const char* what = builder.too_deep() ? "nesting too deep" : describe(r.Code());
    return {fail(located(text, what, r.Offset()))};
  }
  // The stream reads a NUL byte as its end; anything after the value must still be white space.
  std::size_t end = stream.Tell();
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t' || text[end] == '\n' || text[end] == '\r'))
    ++end;
  if (end != text.size()) return {fail(located(text, describe(rapidjson::kParseErrorDocumentRootNotSingular), end))};
  return {builder.take_root()};
}

BoundedRead read_text(std::string_view text, std::size_t most_values, RepeatedKeys repeated) {
  BoundedRead v = parse_once(text, text, nullptr, most_values, repeated);
  // Other failures are final, including reaching the value bound before an oversized number is
  // read. The common case thus pays for one pass and no copy.
  if (v.value.ok() || !v.value.error().starts_with(kNumberFault)) return v;
  std::unordered_map<std::size_t, std::string_view> originals;
  // The map's entries view text, not the masked copy; Builder copies them into owned strings. The
  // second pass starts with a new Builder and a full value allowance.
  const std::string masked = mask_numbers(text, originals, most_values);
  return parse_once(text, masked, &originals, most_values, repeated);
}

}  // namespace

BoundedRead parse_bounded(std::string_view text, std::size_t most_values) {
  return read_text(text, most_values, RepeatedKeys::LastValue);
}

// SIZE_MAX in effect lifts the value bound, so the beyond_bound flag can be dropped here.
OrError<Value> parse(std::string_view text, RepeatedKeys repeated) { return read_text(text, SIZE_MAX, repeated).value; }

}  // namespace mk::json
