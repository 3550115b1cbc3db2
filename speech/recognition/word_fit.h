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

// `word` as the dictionary has it ("py_ru", "open"), `pronunciation` its phones ("R UW");
// `everySenoneScored` as the decoder that heard it scores (DecoderSettings::scoreEverySenone),
// which for English words moves the fit said right from about -21 to about -9.
double expectedWordFit(std::string_view word, std::string_view pronunciation, bool everySenoneScored);

// How much more than the average English word one said right loses of its fit when the audio
// came through a narrow band (soundsNarrowband): words with fricatives and bursts lose most
// ("desktop", "paste" some 20 to 35 points against 5 for "open"), since the band above 4 kHz
// where their hiss lies is gone. The average loss itself is not forgiven: speech that is no
// phrase fits as badly through a narrow band as through a wide one, and forgiving it let that
// through too. Chinese syllables are judged as on a wide band: with the loss of their phones
// forgiven, Opus let 17.5 % of short remarks through against 10 %.
double narrowbandLoss(std::string_view pronunciation);

} // namespace speech
