#pragma once

#include <memory>

#include "grid.h"
#include "variant.h"

namespace judgement {

// What every judgement class holds. The class with number K judges the stop
// patterns whose reel-1 upper-row stop is K.
struct JudgementClass {
  Variant r1jyoudan; // reel-1 stop: kept for the interface, never used
  Variant r2jyoudan; // reel-2 upper-row stop, set before each judgement
  Variant r3jyoudan; // reel-3 upper-row stop, set before each judgement
  Variant yakumei;   // verdict text, lines joined by "\r\n"
  Variant tamaya;    // "WIN" or the empty text

protected:
  // Clears tamaya, then sets the verdict of (r2jyoudan, r3jyoudan). A reel-2
  // stop outside 1 to 21 leaves yakumei as it was; a reel-3 stop outside 1 to
  // 21 takes the row's fallback verdict.
  void judge(const Grid &grid);
};

// clang-format off
struct Class1 : JudgementClass { void yaku1(); };
struct Class2 : JudgementClass { void yaku2(); };
struct Class3 : JudgementClass { void yaku3(); };
struct Class4 : JudgementClass { void yaku4(); };
struct Class5 : JudgementClass { void yaku5(); };
struct Class6 : JudgementClass { void yaku6(); };
struct Class7 : JudgementClass { void yaku7(); };
struct Class8 : JudgementClass { void yaku8(); };
struct Class9 : JudgementClass { void yaku9(); };
struct Class10 : JudgementClass { void yaku10(); };
struct Class11 : JudgementClass { void yaku11(); };
struct Class12 : JudgementClass { void yaku12(); };
struct Class13 : JudgementClass { void yaku13(); };
struct Class14 : JudgementClass { void yaku14(); };
struct Class15 : JudgementClass { void yaku15(); };
struct Class16 : JudgementClass { void yaku16(); };
struct Class17 : JudgementClass { void yaku17(); };
struct Class18 : JudgementClass { void yaku18(); };
struct Class19 : JudgementClass { void yaku19(); };
struct Class20 : JudgementClass { void yaku20(); };
struct Class21 : JudgementClass { void yaku21(); };
// clang-format on

inline constexpr int kClassCount = 21;

// The instance of one judgement class, picked by its number (1 to 21) as the
// main window picks it by the reel-1 stop. It runs that class's own method,
// so the instance and the method cannot be mismatched.
class JudgementInstance {
public:
  // Throws std::out_of_range for a number that names no class.
  explicit JudgementInstance(int classNumber);
  // Neither copied nor moved: a handle always holds its live instance.
  JudgementInstance(const JudgementInstance &) = delete;
  JudgementInstance &operator=(const JudgementInstance &) = delete;

  // The five members of the instance.
  JudgementClass *operator->() { return members_.get(); }
  const JudgementClass *operator->() const { return members_.get(); }

  // Calls the class's judgement method: yaku1 of Class1 ... yaku21 of Class21.
  void judge() { method_(*members_); }

private:
  std::unique_ptr<JudgementClass> members_;
  void (*method_)(JudgementClass &);
};

} // namespace judgement
