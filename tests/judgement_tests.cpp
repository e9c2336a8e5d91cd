/*
 * Checks the judgement tables of 21 classes, where the class number stands for the first reel's
 * stop and the other two stops are set as inputs. Judging leaves a verdict text in yakumei and a
 * win flag in tamaya. The census tests turn that pair into a one-letter catalogue code and count
 * the codes over 21 x 21 cells a class, 9261 in all. Other tests pin exact texts, stops outside 1
 * to 21, and the reuse of one instance, where an earlier text can outlive its flag.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "judgement/classes.h"

using namespace judgement;

namespace {

struct Outcome {
  std::string yakumei;
  std::string tamaya;
};

// A new instance is made for each judgement, since a used one can still hold the text of an
// earlier verdict. The stops must fit in 16 bits, or the casts would change them before they are
// judged.
Outcome judgeOnce(int reel1, int reel2, int reel3) {
  JudgementInstance instance(reel1);
  instance->r2jyoudan = std::int16_t(reel2);
  instance->r3jyoudan = std::int16_t(reel3);
  instance.judge();
  return {instance->yakumei.toText(), instance->tamaya.toText()};
}

// The code of the catalogue verdict with this text and flag.
char codeOf(const Outcome &outcome) {
  // Text alone does not identify a verdict: 3-3-8 and 6-3-8 give the same text, but the first wins
  // and the second does not.
  for (const Verdict &verdict : verdicts())
    if (verdict.text == outcome.yakumei && verdict.win == (outcome.tamaya == "WIN"))
      return verdict.code;
  // No expected census has a '?', so a verdict missing from the catalogue fails the count instead
  // of going unnoticed.
  return '?';
}

std::string census(const std::map<char, int> &counts) {
  // Ordered by falling count; equal counts keep the order they were inserted in, which is code
  // order because the source map is sorted by code. Class 1 thus gives R56 before X56.
  std::multimap<int, char, std::greater<>> byCount;
  for (auto [code, count] : counts)
    byCount.emplace(count, code);
  std::ostringstream out;
  for (auto [count, code] : byCount)
    out << (out.tellp() ? " " : "") << code << count;
  return out.str();
}

} // namespace

// Cell counts per class, most frequent first (ties in code order), and the
// number of winning cells of the class.
struct ClassCensus {
  int number;
  // Words of a code and its count; the counts of a class add up to 441, one for each pair of
  // second and third stops.
  const char *cells;
  int wins;
};

// googletest finds this overload through the namespace of ClassCensus, so the two must stay in the
// same one; failures then name the class.
void PrintTo(const ClassCensus &census, std::ostream *out) { *out << "Class" << census.number; }

class JudgementCensus : public testing::TestWithParam<ClassCensus> {};

TEST_P(JudgementCensus, EveryCellOfTheClassCountsAsItsTableSays) {
  const ClassCensus &expected = GetParam();
  std::map<char, int> counts;
  int wins = 0;
  for (int reel2 = 1; reel2 <= 21; ++reel2)
    for (int reel3 = 1; reel3 <= 21; ++reel3) {
      Outcome outcome = judgeOnce(expected.number, reel2, reel3);
      // codeOf() takes any flag but "WIN" as no win, so an unknown flag has to be caught before it
      // is counted as one.
      ASSERT_TRUE(outcome.tamaya.empty() || outcome.tamaya == "WIN");
      ++counts[codeOf(outcome)];
      wins += outcome.tamaya == "WIN";
    }
  // Compare as multisets of "code count" so ties may stand in any order.
  auto words = [](const std::string &text) {
    std::multiset<std::string> set;
    std::istringstream in(text);
    for (std::string word; in >> word;)
      set.insert(word);
    return set;
  };
  EXPECT_EQ(words(census(counts)), words(expected.cells)) << census(counts);
  EXPECT_EQ(wins, expected.wins);
}

// The win count follows from the codes. Class 13 has 267 + 76 + 56 + 42 = 441 cells, and X is its
// one winning code, hence 56 wins.
INSTANTIATE_TEST_SUITE_P(
    AllClasses, JudgementCensus,
    testing::Values(ClassCensus{1, "c152 B99 a66 R56 X56 G6 j3 E2 y1", 219},
                    ClassCensus{2, "c266 s70 B34 a26 R23 X18 u2 G1 E1", 77},
                    ClassCensus{3, ".240 p50 X36 R31 B28 H25 n11 Z10 m4 G2 E2 t1 l1", 109},
                    ClassCensus{4, ".232 X53 h50 p25 B20 e20 R17 d12 g12", 90},
                    ClassCensus{5, ".185 X58 p50 h50 B42 R24 e20 n6 g6", 124},
                    ClassCensus{6, ".241 X56 B55 R37 h25 g12 z10 d3 E2", 150},
                    ClassCensus{7, ".259 h50 B46 X38 e20 g15 R12 E1", 97},
                    ClassCensus{8, ".244 B68 h50 X32 e20 R17 g6 E2 b2", 119},
                    ClassCensus{9, ".242 X70 p50 h25 B17 g12 W10 R7 a4 n4", 104},
                    ClassCensus{10, ".244 h50 R44 X27 B27 p25 e20 E2 v2", 100},
                    ClassCensus{11, "c231 s50 R45 a44 B31 k17 X15 x6 E1 j1", 92},
                    ClassCensus{12, "c211 R69 B68 a47 X27 s12 b5 E2", 166},
                    ClassCensus{13, "c267 s76 X56 a42", 56},
                    ClassCensus{14, ".234 X57 B53 R41 h25 g12 Z10 G4 d3 w2", 165},
                    ClassCensus{15, ".259 h50 p50 X26 R19 i12 n12 e8 B3 G2", 50},
                    ClassCensus{16, ".254 B77 X31 R29 p25 g12 b5 G4 d2 l1 t1", 141},
                    ClassCensus{17, ".244 p50 X48 B47 R31 g6 j5 q4 E2 G2 l1 n1", 130},
                    ClassCensus{18, ".266 h50 R37 B33 X20 f20 g12 E1 G1 t1", 92},
                    ClassCensus{19, ".203 B58 p50 X44 H25 R19 b12 Z10 m7 n7 E2 G2 l2", 135},
                    ClassCensus{20, ".177 X61 h50 B48 R47 p25 e20 d7 G4 b2", 160},
                    ClassCensus{21, "c254 R50 s49 a34 X20 b18 B9 x4 G2 o1", 81}),
    [](const auto &info) { return "Class" + std::to_string(info.param.number); });

TEST(JudgementTable, WholeTableHasTheCatalogueCounts) {
  // These add up to 21 x 21 x 21 = 9261. The winning codes B, X, R, G, Z, E and W account for 863
  // + 849 + 655 + 30 + 30 + 20 + 10 = 2457, the total of wins tested below.
  const std::map<char, int> expected = {
      {'.', 3524}, {'c', 1381}, {'B', 863}, {'X', 849}, {'R', 655}, {'h', 475}, {'p', 400},
      {'a', 263},  {'s', 257},  {'e', 128}, {'g', 105}, {'H', 50},  {'b', 44},  {'n', 41},
      {'G', 30},   {'Z', 30},   {'d', 27},  {'E', 20},  {'f', 20},  {'k', 17},  {'i', 12},
      {'m', 11},   {'z', 10},   {'W', 10},  {'x', 10},  {'j', 9},   {'l', 5},   {'q', 4},
      {'t', 3},    {'u', 2},    {'v', 2},   {'w', 2},   {'y', 1},   {'o', 1}};
  std::map<char, int> counts;
  std::set<std::pair<std::string, std::string>> distinct;
  int wins = 0;
  for (int reel1 = 1; reel1 <= 21; ++reel1)
    for (int reel2 = 1; reel2 <= 21; ++reel2)
      for (int reel3 = 1; reel3 <= 21; ++reel3) {
        Outcome outcome = judgeOnce(reel1, reel2, reel3);
        ++counts[codeOf(outcome)];
        distinct.insert({outcome.yakumei, outcome.tamaya});
        wins += outcome.tamaya == "WIN";
      }
  EXPECT_EQ(counts, expected);
  // As many pairs of text and flag as there are codes in the counts, so no code covers two
  // different verdicts.
  EXPECT_EQ(distinct.size(), 34u);
  EXPECT_EQ(wins, 2457);
}

TEST(JudgementTable, CatalogueHasThirtyFourDistinctCodesAndSevenWinners) {
  std::set<char> codes;
  std::string winners;
  for (const Verdict &verdict : verdicts()) {
    codes.insert(verdict.code);
    if (verdict.win)
      winners += verdict.code;
  }
  EXPECT_EQ(codes.size(), 34u);
  // A multiset ignores the catalogue's order but would still show a winning code entered twice.
  EXPECT_EQ(std::multiset<char>(winners.begin(), winners.end()),
            (std::multiset<char>{'B', 'X', 'R', 'G', 'Z', 'E', 'W'}));
}

// Exact texts, including the characters that must not be normalised.
struct Cell {
  int reel1, reel2, reel3;
  const char *yakumei;
  bool win;
};

void PrintTo(const Cell &cell, std::ostream *out) {
  *out << cell.reel1 << "-" << cell.reel2 << "-" << cell.reel3;
}

class JudgementCell : public testing::TestWithParam<Cell> {};

TEST_P(JudgementCell, GivesTheExactVerdict) {
  const Cell &cell = GetParam();
  Outcome outcome = judgeOnce(cell.reel1, cell.reel2, cell.reel3);
  // Compared byte for byte: 6-3-8 and 9-3-8 look alike, but the second ends in a space and wins.
  EXPECT_EQ(outcome.yakumei, cell.yakumei);
  EXPECT_EQ(outcome.tamaya, cell.win ? "WIN" : "");
}

INSTANTIATE_TEST_SUITE_P(
    ExactTexts, JudgementCell,
    testing::Values(
        Cell{1, 1, 1, "ＢＩＧ！捕獲成功", true}, Cell{1, 13, 15, "ＲＥＧ", true},
        // "リーチ目だけど" in its four spellings, and the other break of q
        Cell{1, 2, 15, "リーチ目だけど\r\n止まらない？？\r\n左、右の２確目", false},
        Cell{1, 8, 13, "リーチ目だけど，\r\n止まらない？？\r\n左、右の２確", false},
        Cell{10, 17, 20, "リーチ目だけど、\r\n止まらない？？\r\n右リール下段７", false},
        Cell{14, 9, 9, "リーチ目だけど \r\n止まらない？？\r\n中の子役はずれ", false},
        Cell{17, 14, 6, "リーチ目\r\nだけど、止まらない？\r\n左、右の２確目", false},
        Cell{4, 2, 20, "リーチ目だけど，\r\n止まらない？？\r\n右リール下段７", false},
        // half-width ﾘﾌﾟﾚｲ against the full-width リプレイ
        Cell{5, 2, 20, "リーチ目だけど，\r\n止まらない？？\r\n中のﾘﾌﾟﾚｲはずれ", false},
        Cell{3, 14, 3, "リーチ目だけど，\r\n止まらない？？\r\n右のﾘﾌﾟﾚｲはずれ", false},
        Cell{9, 2, 20, "リプレイ", false},
        // the leading space and ASCII comma of l
        Cell{3, 1, 9, "リーチ目だけど，\r\n止まらない？？\r\n ７,ゾルカの一直線", false},
        Cell{16, 21, 9, "リーチ目だけど，\r\n止まらない？？\r\n ７,ゾルカの一直線", false},
        // one middle-row text: with the flag, without it, and W's trailing space
        Cell{3, 3, 8, "リーチ目\r\n中段羽羽ゾルカ", true},
        Cell{14, 3, 8, "リーチ目\r\n中段羽羽ゾルカ", true},
        Cell{19, 3, 8, "リーチ目\r\n中段羽羽ゾルカ", true},
        Cell{6, 3, 8, "リーチ目\r\n中段羽羽ゾルカ", false},
        Cell{9, 3, 8, "リーチ目\r\n中段羽羽ゾルカ ", true},
        Cell{11, 1, 4, "リーチ目\r\nＢ＆Ｒ共通です。", false},
        Cell{11, 8, 8, "リーチ目\r\nＢ＆Ｒ共通です。", true},
        Cell{21, 4, 8, "リーチ目\r\nＢ＆Ｒ共通です。", false},
        // the small prizes and their ASCII spaces
        Cell{3, 3, 1, "羽 １０枚", false}, Cell{4, 3, 4, "はね  １０枚", false},
        Cell{4, 3, 7, "羽羽ゾルカ  １枚", false}, Cell{15, 12, 7, "羽羽ゾルカ １枚", false},
        Cell{18, 2, 7, "羽羽ゾルカ      １枚", false}, Cell{4, 8, 1, "ぶどう  １４枚", false},
        Cell{11, 1, 1, "チェリー", false}, Cell{2, 2, 4, "止まりません", false},
        // the set patterns and the other rare verdicts
        Cell{2, 10, 15, "チェリー\r\n７７７のカラ回し\r\nセット目です。", false},
        Cell{21, 3, 16, "止まりません\r\nゾルゾル７のカラ回し\r\nセット目です。", false},
        Cell{3, 1, 1, "子役の取りこぼし\r\nまたは、ボーナス", false},
        Cell{11, 9, 1, "リーチ目だけど，\r\n止まらない？？\r\n左、中の２確", false},
        Cell{12, 9, 1, "リーチ目\r\nＲＥＧです。", true},
        Cell{5, 5, 20, "リーチ目\r\nＢＩＧです。", true}, Cell{7, 18, 3, "ぶどう  １４枚", false}),
    [](const auto &info) {
      // googletest allows just letters, digits and underscores in these names, so the hyphens of
      // PrintTo() will not do: 1-13-15 becomes c1_13_15.
      const Cell &c = info.param;
      return "c" + std::to_string(c.reel1) + "_" + std::to_string(c.reel2) + "_" +
             std::to_string(c.reel3);
    });

// The fallback verdict of every row: "チェリー" or "はずれ" by class, but for
// the 13 rows whose fallback is a reach-me on which the machine may not stop.
TEST(JudgementTable, ReelThreeOutsideTheStripTakesTheRowsFallback) {
  // Keyed by the first and second stops, with the code of the row's fallback.
  const std::map<std::pair<int, int>, char> special = {
      {{3, 14}, 'm'},  {{8, 5}, 'b'},   {{11, 9}, 'k'},  {{11, 17}, 'k'}, {{12, 5}, 'b'},
      {{16, 1}, 'b'},  {{17, 14}, 'q'}, {{19, 14}, 'm'}, {{19, 17}, 'b'}, {{19, 21}, 'b'},
      {{20, 14}, 'b'}, {{21, 9}, 'b'},  {{21, 17}, 'b'}};
  const std::set<int> cherryClasses = {1, 2, 11, 12, 13, 21};
  for (int reel1 = 1; reel1 <= 21; ++reel1)
    for (int reel2 = 1; reel2 <= 21; ++reel2) {
      auto it = special.find({reel1, reel2});
      // The special rows are looked up first, because some lie in cherry classes: 11-9 falls back
      // to 'k', while 11-10 gives 'c'.
      char expected = it != special.end() ? it->second : cherryClasses.count(reel1) ? 'c' : '.';
      for (int reel3 : {0, 22, -1, 32767, -32768})
        EXPECT_EQ(codeOf(judgeOnce(reel1, reel2, reel3)), expected)
            << reel1 << "-" << reel2 << "-" << reel3;
    }
}

TEST(JudgementMethod, ReelTwoOutsideTheStripOnlyClearsTheWinFlag) {
  for (int reel1 = 1; reel1 <= 21; ++reel1)
    for (int reel2 : {0, 22, -1, 32767}) {
      JudgementInstance fresh(reel1);
      fresh->r2jyoudan = std::int16_t(reel2);
      fresh->r3jyoudan = std::int16_t{1};
      fresh.judge();
      EXPECT_TRUE(fresh->yakumei.isEmpty());
      // An empty Variant gives "" as well, so this does not yet show that the flag was cleared;
      // the part below does, starting from a win.
      EXPECT_EQ(fresh->tamaya.toText(), "");
      EXPECT_TRUE(fresh->r1jyoudan.isEmpty());
    }

  Class1 instance; // (1, 1) is a win, then a reel-2 stop off the strip
  instance.r2jyoudan = std::int16_t{1};
  instance.r3jyoudan = std::int16_t{1};
  instance.yaku1();
  ASSERT_EQ(instance.tamaya.toText(), "WIN");
  for (int reel2 : {0, 22}) {
    instance.r2jyoudan = std::int16_t(reel2);
    instance.yaku1();
    // The old text stays while the flag goes, so yakumei alone does not tell the result of the
    // latest call.
    EXPECT_EQ(instance.yakumei.toText(), "ＢＩＧ！捕獲成功");
    EXPECT_EQ(instance.tamaya.toText(), "");
  }
}

TEST(JudgementMethod, WinThenNonWinOnOneInstanceClearsTheFlag) {
  Class4 instance;
  instance.r2jyoudan = std::int16_t{1};
  instance.r3jyoudan = std::int16_t{9};
  instance.yaku4();
  EXPECT_EQ(instance.yakumei.toText(), "リーチ目\r\nＲＥＧです。");
  EXPECT_EQ(instance.tamaya.toText(), "WIN");
  // Just the third stop changes, from 9 to 1, and the second call has to overwrite both text and
  // flag.
  instance.r3jyoudan = std::int16_t{1};
  instance.yaku4();
  EXPECT_EQ(instance.yakumei.toText(), "はずれ");
  EXPECT_EQ(instance.tamaya.toText(), "");
  EXPECT_EQ(instance.r2jyoudan, Variant(std::int16_t{1})); // inputs are left alone
  EXPECT_TRUE(instance.r1jyoudan.isEmpty());
}

TEST(JudgementInstance, OnlyTheTwentyOneClassNumbersMakeAnInstance) {
  // Both neighbours of the range 1 to 21, and a negative number. The braces matter:
  // JudgementInstance(number) as a statement would declare a new variable called number.
  for (int number : {0, 22, -1})
    EXPECT_THROW(JudgementInstance{number}, std::out_of_range) << number;
}

TEST(JudgementVariant, TextAndNumbers) {
  EXPECT_EQ(Variant().toText(), "");
  EXPECT_EQ(Variant(std::int16_t{-21}).toText(), "-21");
  EXPECT_EQ(Variant("3").wholeNumber(), 3);
  // An unset Variant counts as 0, whereas the empty text below is not a number; "3a" is refused
  // whole, despite its leading 3.
  EXPECT_EQ(Variant().wholeNumber(), 0);
  EXPECT_FALSE(Variant("3a").wholeNumber());
  EXPECT_FALSE(Variant("").wholeNumber());
}
