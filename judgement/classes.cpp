/*
 * Turns a class number into an instance and the one method that judges with it, so that a caller
 * need not name any of the 21 types. The table pairs a factory with a call for each class, and the
 * shared judge reads two reel stops from the instance and writes the verdict back into it.
 */
#include "classes.h"

#include <array>
#include <stdexcept>
#include <string>

namespace judgement {

void JudgementClass::judge(const Grid &grid) {
  // Cleared ahead of the range check, so an earlier "WIN" does not outlive a judgement that
  // returns early or does not win.
  tamaya = "";
  const std::optional<long> reel2 = r2jyoudan.wholeNumber();
  if (!reel2 || *reel2 < 1 || *reel2 > 21)
    return;
  const Verdict &verdict = grid.verdict(*reel2, r3jyoudan.wholeNumber());
  yakumei = std::string(verdict.text);
  if (verdict.win)
    tamaya = std::string(kWin);
}

namespace {

struct ClassEntry {
  std::unique_ptr<JudgementClass> (*create)();
  void (*run)(JudgementClass &);
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// The downcast holds because create and run come from the same C.
template <class C, void (C::*method)()> constexpr ClassEntry entry() {
  return {[]() -> std::unique_ptr<JudgementClass> { return std::make_unique<C>(); },
          [](JudgementClass &instance) { (static_cast<C &>(instance).*method)(); }};
}

constexpr std::array<ClassEntry, kClassCount> kEntries = {
    entry<Class1, &Class1::yaku1>(),    entry<Class2, &Class2::yaku2>(),
    entry<Class3, &Class3::yaku3>(),    entry<Class4, &Class4::yaku4>(),
    entry<Class5, &Class5::yaku5>(),    entry<Class6, &Class6::yaku6>(),
    entry<Class7, &Class7::yaku7>(),    entry<Class8, &Class8::yaku8>(),
    entry<Class9, &Class9::yaku9>(),    entry<Class10, &Class10::yaku10>(),
    entry<Class11, &Class11::yaku11>(), entry<Class12, &Class12::yaku12>(),
    entry<Class13, &Class13::yaku13>(), entry<Class14, &Class14::yaku14>(),
    entry<Class15, &Class15::yaku15>(), entry<Class16, &Class16::yaku16>(),
    entry<Class17, &Class17::yaku17>(), entry<Class18, &Class18::yaku18>(),
    entry<Class19, &Class19::yaku19>(), entry<Class20, &Class20::yaku20>(),
    entry<Class21, &Class21::yaku21>(),
};

} // namespace

JudgementInstance::JudgementInstance(int classNumber) {
  if (classNumber < 1 || classNumber > kClassCount)
    throw std::out_of_range("no judgement class " + std::to_string(classNumber));
  // Numbers count from 1 and the array from 0: class 21 reads kEntries[20], so the table's order
  // must follow the class numbers.
  const ClassEntry &entry = kEntries[classNumber - 1];
  members_ = entry.create();
  method_ = entry.run;
}

} // namespace judgement
