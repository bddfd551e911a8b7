/*
 * Turns a procedure's name and the meanings of its inputs and outputs into word lists, tokens and
 * folded heads. The entries keep the order of the procedure's own lists, so entry k belongs to
 * input or output k.
 */
#include "ask/capability_texts.h"

#include "ask/reader_words.h"
#include "ask/words.h"

namespace mk::ask {

CapabilityTexts read_capability_texts(const ModelWords& words, const Procedure& p) {
  CapabilityTexts texts;
  texts.name_words = index_words(p.name);
  texts.name_word_set = word_set(texts.name_words);
  for (const InputSpec& in : p.inputs) {
    std::vector<Token> meaning = meaning_tokens(in.meaning);
    // The head is taken before the tokens are moved into the entry; afterwards the vector would
    // have been emptied.
    std::vector<std::string> head = folded_head(meaning);
    texts.inputs.push_back({input_words(in), index_words(in.meaning), index_words(meaning_without_default(in.meaning)),
                            std::move(meaning), std::move(head)});
  }
  for (const OutputSpec& o : p.outputs) {
    std::vector<Token> meaning = meaning_tokens(o.meaning);
    std::vector<std::string> head = folded_head(meaning);
    texts.outputs.push_back({output_words(words, o, false), output_words(words, o, true), index_words(o.meaning),
                             index_words(meaning_without_default(o.meaning)), std::move(meaning), std::move(head)});
  }
  return texts;
}

}  // namespace mk::ask
