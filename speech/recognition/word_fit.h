#pragma once
// How well a word said right usually fits: the grammar-minus-phone-loop score per frame that
// the rejection expects of it. English words fit the English model about equally well; a
// pinyin syllable said in approximate English phones fits as well as its phones allow, and
// some fit far worse than others ("ru" said as "R UW" scores some 30 points below "ma"). Judging
// each word against its own expectation keeps right Chinese phrases full of poorly fitting
// syllables from being rejected while speech that is no phrase still falls short.
// The figures come from bench/speech/word_fit_training, on words other than the commands
// the recognizer is measured on.

#include <string_view>

namespace speech {

// `word` as the dictionary has it ("py_ru", "open"), `pronunciation` its phones ("R UW").
double expectedWordFit(std::string_view word, std::string_view pronunciation);

} // namespace speech
