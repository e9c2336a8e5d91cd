/*
 * Paints the seven reel symbols, the reel strips and the win picture as vector shapes. A symbol's
 * shapes are laid out in units of their own; the bounds of the joined silhouette and its outline
 * width go to fitToBox, whose transform lets a Sheet draw them inside symbolBox. Layers then go on
 * from back to front: rim, fills, shading, glints. drawSymbol chooses the drawing function and
 * clips the frame, drawStrip stacks such frames, and drawWinPicture reuses the bird in other
 * colours on a plaque.
 */
#include "tools/artwork.h"

#include "tools/painting.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace tools {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kPaleYellow(255, 255, 128);
const QColor kOlive(128, 128, 64);
const QColor kOliveDark(88, 88, 40);
const QColor kPink(255, 0, 128);

// kCrimson, kBeakOrange, kQuill, kMagenta, kLeaf, kBlue and kBevelDark are also returned by
// signatureColour, so changing one changes more than the paint.
const QColor kCrimson(239, 35, 101);
const QColor kCrimsonLight(255, 112, 150);
const QColor kCrimsonDark(176, 16, 66);
const QColor kCrimsonGlint(255, 196, 214);
const QColor kBeakOrange(255, 128, 0);
const QColor kYellowShade(236, 200, 0);
const QColor kQuill(160, 64, 0);
const QColor kYellowSoft(255, 228, 0);
const QColor kYellowSheen(255, 255, 176);
const QColor kBarb(208, 160, 0);
const QColor kMagenta(255, 0, 255);
const QColor kMagentaDark(176, 0, 176);
const QColor kMagentaLight(255, 144, 255);
const QColor kTwig(128, 64, 64);
const QColor kLeaf(0, 128, 0);
const QColor kLeafLight(64, 176, 48);
const QColor kPinkDark(184, 0, 92);
const QColor kBlue(0, 128, 255);
const QColor kBlueDark(0, 72, 200);
const QColor kBlueLight(120, 192, 255);
const QColor kBevelLight(255, 150, 200);
const QColor kBevelDark(192, 0, 64);

// SEVEN ---------------------------------------------------------------------

// An upright 7 is drawn, then sheared so that it leans to the right.
const QTransform kSevenLean(1, 0, -0.42, 1, 0, 0);

// The shear moves a point left by 0.42 of its depth: the top edge at y = 0 stays, and the foot's
// corner (21, 51) goes to about (-0.4, 51).
QPainterPath sevenShape() {
  QPainterPath upright(QPointF(0, 0));
  upright.lineTo(70, 0);
  upright.lineTo(70, 12);
  upright.cubicTo(58, 24, 48, 37, 44, 51);
  upright.lineTo(21, 51);
  upright.cubicTo(25, 37, 34, 24, 46, 15.5);
  upright.lineTo(15, 15.5);
  upright.lineTo(15, 23);
  upright.lineTo(0, 27);
  upright.closeSubpath();
  return kSevenLean.map(upright);
}

void drawSeven(QPainter &painter, const QRect &box) {
  const QPainterPath seven = sevenShape();
  constexpr qreal outline = 1.6;
  Sheet sheet(painter, fitToBox(seven.boundingRect(), outline, box));
  // A stroke straddles its path, so twice the outline width leaves 1.6 showing once the fill
  // covers the inner half; fitToBox gets the same 1.6 as its margin.
  sheet.stroke(seven, kPaleYellow, 2 * outline);
  sheet.fill(seven, kCrimson);
  // A bevel: light along the upper left edges, dark along the lower right.
  sheet.fill(seven.subtracted(seven.translated(2.2, 2.2)), kCrimsonLight);
  sheet.fill(seven.subtracted(seven.translated(-2.2, -2.2)), kCrimsonDark);
  // A glint along the top bar.
  QPainterPath glint(kSevenLean.map(QPointF(5, 4.2)));
  glint.lineTo(kSevenLean.map(QPointF(44, 4.2)));
  sheet.stroke(glint, kCrimsonGlint, 1.5);
}

// The bird (ZORUKA, and the win picture) ------------------------------------

struct BirdLook {
  QColor body;
  QColor breast;
  QColor shade;
  QColor beak;
  QColor feet;
  // Chooses what drawBird's outline width means: a white rim with a thin black line inside it, or
  // the black line itself.
  bool whiteOutline;
};

constexpr qreal kBirdCentre = 53;

// Reflects x to 106 - x, so a wing base at 44 lands at 62; the torso is centred on the same axis.
QPointF mirrored(QPointF p) { return {2 * kBirdCentre - p.x(), p.y()}; }

struct Wing {
  std::vector<QPainterPath> feathers; // innermost first
  QPainterPath coverts;
  // Open curves, kept apart from the closed coverts so that drawBird can line the scallops without
  // lining the leading edge.
  std::vector<QPainterPath> covertEdges;
};

Wing wing(bool right) {
  // The coordinates below are for the left wing; the points pass through here and are reflected
  // for the right one, so the two stay mirror images.
  auto at = [right](qreal x, qreal y) { return right ? mirrored({x, y}) : QPointF(x, y); };
  Wing w;
  // Long primaries fanning out from the hand, shorter secondaries by the body;
  // inner feathers first, so that each outer one lies over its neighbour.
  struct Feather {
    QPointF base, tip;
    qreal width;
  };
  const Feather feathers[] = {
      {{44, 29}, {44, 43}, 7},         {{40, 29}, {38, 44}, 7},
      {{36, 28.5}, {31.5, 43.5}, 7},   {{32, 27}, {25, 42}, 6.6},
      {{29, 25.5}, {18.5, 38.5}, 6.6}, {{27, 23.5}, {13.5, 33.5}, 6.6},
      {{25, 21.5}, {10, 27.5}, 6.6},   {{24, 19.5}, {8.5, 20.5}, 6.6},
  };
  for (const auto &f : feathers)
    w.feathers.push_back(
        feather(at(f.base.x(), f.base.y()), at(f.tip.x(), f.tip.y()), f.width - 1, f.width));

  // The coverts: the leading edge rises from the shoulder to the wrist and runs
  // level to the tip; the lower edge is a row of small rounded feathers.
  QPainterPath coverts(at(48, 24));
  coverts.cubicTo(at(42, 19), at(36, 15.5), at(29, 16));
  coverts.cubicTo(at(22, 16.5), at(15, 17), at(10, 19.5));
  // Starts where the leading edge ended, so the scallops continue the same outline; closing it
  // then joins (48, 34) to the shoulder at (48, 24).
  const QPointF edge[] = {{10, 19.5}, {17, 24}, {24, 27.5}, {31, 30.5}, {38, 32.5}, {48, 34}};
  for (int i = 1; i < 6; ++i) {
    const QPointF a = edge[i - 1], b = edge[i];
    // A quadratic curve reaches half way to its control point, so a scallop sags 1.5 below its
    // chord: from (10, 19.5) to (17, 24) the control is (12.5, 24.75) and the curve's middle (13,
    // 23.25).
    const QPointF bulge = (a + b) / 2 + QPointF(-1.0, 3.0);
    coverts.quadTo(at(bulge.x(), bulge.y()), at(b.x(), b.y()));
    QPainterPath scallop(at(a.x(), a.y()));
    scallop.quadTo(at(bulge.x(), bulge.y()), at(b.x(), b.y()));
    w.covertEdges.push_back(scallop);
  }
  coverts.closeSubpath();
  w.coverts = coverts;
  return w;
}

// The bird's shapes in shared units, the same in each instance as nothing is passed in. The
// initialisers make wings and body; the constructor adds tail, beak and legs.
struct Bird {
  Wing left = wing(false);
  Wing right = wing(true);
  QPainterPath tail;
  std::vector<QPainterPath> tailFeathers;
  QPainterPath torso = ellipsePath({kBirdCentre, 38}, 10.5, 14.5);
  QPainterPath neck = thickLine(QPointF(54, 29), QPointF(60, 20), 11);
  QPainterPath head = circlePath({61.5, 16.5}, 7.6);
  QPainterPath beak;
  QPainterPath legs;

  Bird() {
    for (const auto &tip : {QPointF(46.5, 57), QPointF(53, 58.5), QPointF(59.5, 57)})
      tailFeathers.push_back(feather({kBirdCentre, 46}, tip, 4, 6));
    // The joined tail serves the outline and the bounds; the single feathers are kept to be
    // painted one over another.
    for (const auto &f : tailFeathers)
      tail = tail.united(f);
    // Hooked at the tip.
    beak = QPainterPath(QPointF(67.5, 12.6));
    beak.cubicTo(72.5, 11.8, 77.2, 14.2, 77.4, 19.8);
    beak.cubicTo(75.4, 18, 72.5, 18.2, 68.4, 20.2);
    beak.closeSubpath();
    for (qreal side : {-1.0, 1.0}) {
      const qreal x = kBirdCentre + side * 5.5;
      // The leg begins at y = 49 inside the torso, which reaches down to 52.5 and is painted
      // later, so no gap shows.
      QPainterPath leg(QPointF(x, 49));
      leg.lineTo(x + side * 0.5, 56.5);
      legs = legs.united(thickLine(leg, 3.2));
      for (qreal dx : {-4.0, 0.0, 4.0})
        legs = legs.united(
            thickLine(QPointF(x + side * 0.5, 56.5), QPointF(x + side * 0.5 + dx, 59.2), 2.4));
    }
  }

  // The shapes that make up the silhouette. A shape added to the bird but not here gets no rim in
  // drawBird's first pass and is not counted in bounds().
  std::vector<QPainterPath> parts() const {
    std::vector<QPainterPath> all = {tail, torso, neck,         head,
                                     beak, legs,  left.coverts, right.coverts};
    for (const auto *w : {&left, &right})
      for (const auto &p : w->feathers)
        all.push_back(p);
    return all;
  }

  // Path boxes alone, without the width of any stroke, so callers must leave room for the rim. The
  // empty rectangle takes on the first part's box at the first union.
  QRectF bounds() const {
    QRectF r;
    for (const auto &p : parts())
      r |= p.boundingRect();
    return r;
  }
};

void drawBird(Sheet &sheet, const BirdLook &look, qreal outlineWidth) {
  const Bird bird;
  const auto parts = bird.parts();
  // The rims of all parts come before any fill, so the fills hide the lines inside the silhouette.
  // At a width of 5.2 the white reaches 2.6 beyond the edge, of which the black line takes the
  // inner 1.0.
  if (look.whiteOutline)
    for (const auto &p : parts)
      sheet.stroke(p, kWhite, outlineWidth);
  for (const auto &p : parts)
    sheet.stroke(p, kBlack, look.whiteOutline ? 2.0 : outlineWidth);

  for (const auto &f : bird.tailFeathers) {
    sheet.stroke(f, kBlack, 1.6);
    sheet.fill(f, look.body);
  }
  for (const auto *w : {&bird.left, &bird.right}) {
    // Each feather darkens along its lower edge, the one towards the body: what
    // is left of it once shifted outwards and up.
    const qreal outwards = w == &bird.right ? 1.8 : -1.8;
    for (const auto &p : w->feathers) {
      sheet.fill(p, look.body);
      sheet.fillWithin(p.subtracted(p.translated(outwards, -1.6)), p, look.shade);
      sheet.stroke(p, kBlack, 0.9);
    }
    sheet.fill(w->coverts, look.body);
    for (const auto &edge : w->covertEdges)
      sheet.stroke(edge, kBlack, 0.9);
  }
  sheet.stroke(bird.legs, kBlack, 1.6);
  sheet.fill(bird.legs, look.feet);
  sheet.stroke(bird.torso, kBlack, 1.8);
  sheet.fill(bird.torso, look.body);
  // A paler breast, lit from the front, with rows of small feathers.
  sheet.fillWithin(ellipsePath({kBirdCentre + 0.8, 40}, 7, 10.5), bird.torso, look.breast);
  for (const auto &c :
       {QPointF(49, 36), QPointF(57, 36), QPointF(53, 41), QPointF(49, 46), QPointF(57, 46)}) {
    QPainterPath v(c + QPointF(-2.5, -1.2));
    v.quadTo(c + QPointF(0, 1.6), c + QPointF(2.5, -1.2));
    sheet.stroke(v, look.shade, 1.0);
  }
  // Neck and head get no line here: the first pass already gave them their rim, and the neck's
  // fill covers the torso's line where they meet.
  sheet.fill(bird.neck, look.body);
  sheet.fill(bird.head, look.body);
  sheet.stroke(bird.beak, kBlack, 1.4);
  sheet.fill(bird.beak, look.beak);
  // A keen eye under a dark brow.
  sheet.fill(circlePath({64, 14.8}, 2.1), kBlack);
  sheet.fill(circlePath({64.7, 14.1}, 0.75), kWhite);
  QPainterPath brow(QPointF(61, 11.6));
  brow.quadTo(64, 10.6, 67.2, 12.4);
  sheet.stroke(brow, kBlack, 1.1);
}

void drawZoruka(QPainter &painter, const QRect &box) {
  constexpr qreal outline = 5.2;
  const Bird bird;
  Sheet sheet(painter, fitToBox(bird.bounds(), outline / 2, box));
  drawBird(sheet, {kYellow, QColor(255, 255, 150), kYellowShade, kBeakOrange, kBeakOrange, true},
           outline);
}

// HANE ----------------------------------------------------------------------

// A point on the feather's axis bent into a gentle curve, `t` from 0 (the quill's
// end) to 1 (the tip), offset `side` across the axis.
QPointF alongFeather(qreal t, qreal side) {
  constexpr qreal length = 100;
  const qreal x = t * length;
  // Screen y grows downwards, so a negative `side` is the upper vane. After the turn by -0.30
  // radians the tip (t = 1, side 0) goes from (100, -18) to about (90.2, -46.7).
  const qreal y = -18 * t * t + side; // curves upwards towards the tip
  const qreal angle = -0.30;          // rising to the right
  return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}

// Traces the upper edge from the quill to the tip, then the lower edge back, as one closed
// outline.
QPainterPath haneVane() {
  constexpr int steps = 60;
  constexpr qreal start = 0.16;
  auto halfWidth = [](qreal t, bool upper) {
    const qreal u = (t - start) / (1 - start);
    // Zero at both ends and widest where u^0.75 is 0.5, at u of about 0.4, so the fullest part
    // lies nearer the quill.
    const qreal w = std::pow(std::sin(std::numbers::pi * std::pow(u, 0.75)), 0.7);
    return (upper ? 9.5 : 12.5) * w;
  };
  QPainterPath vane(alongFeather(start, 0));
  for (int i = 1; i <= steps; ++i) {
    const qreal t = start + (1 - start) * i / steps;
    qreal w = halfWidth(t, true);
    // The width drops to 0.55 of itself at t = 0.62 and is back to 1.0 at 0.03 on either side, so
    // the notch meets the edge without a step.
    if (std::abs(t - 0.62) < 0.03)
      w *= 0.55 + 15 * std::abs(t - 0.62); // a split in the vane
    vane.lineTo(alongFeather(t, -w));
  }
  // Both ends are left out: the upper edge already holds the tip and the starting point.
  for (int i = steps - 1; i >= 1; --i) {
    const qreal t = start + (1 - start) * i / steps;
    qreal w = halfWidth(t, false);
    if (std::abs(t - 0.48) < 0.035)
      w *= 0.5 + 14 * std::abs(t - 0.48);
    vane.lineTo(alongFeather(t, w));
  }
  vane.closeSubpath();
  return vane;
}

void drawHane(QPainter &painter, const QRect &box) {
  const QPainterPath vane = haneVane();
  QPainterPath quillLine(alongFeather(0, 0));
  for (int i = 1; i <= 20; ++i)
    quillLine.lineTo(alongFeather(0.96 * i / 20, 0));
  const QPainterPath quill = thickLine(quillLine, 2.8);
  const QPainterPath shape = vane.united(quill);

  constexpr qreal outline = 2.6;
  Sheet sheet(painter, fitToBox(shape.boundingRect(), outline, box));
  sheet.stroke(shape, kWhite, 2 * outline);
  sheet.stroke(shape, kBlack, 2.0);
  sheet.fill(vane, kYellow);
  // Shade the outer edge of the lower vane, which faces away from the light;
  // the rest of the vane keeps its own yellow.
  QPainterPath lower(alongFeather(0, 7));
  for (int i = 1; i <= 20; ++i)
    lower.lineTo(alongFeather(i / 20.0, 7));
  for (int i = 20; i >= 0; --i)
    lower.lineTo(alongFeather(i / 20.0, 20));
  lower.closeSubpath();
  // The band runs from 7 to 20 off the axis, past the lower vane's greatest half width of 12.5;
  // fillWithin cuts it at the vane's edge.
  sheet.fillWithin(lower, vane, kYellowSoft);
  // A sheen along the upper vane.
  QPainterPath sheen(alongFeather(0.3, -3));
  for (int i = 1; i <= 12; ++i)
    sheen.lineTo(alongFeather(0.3 + 0.55 * i / 12, -3.5 - 1.5 * std::sin(i / 12.0 * 3.14)));
  sheet.stroke(sheen, kYellowSheen, 1.6);
  // Barbs, sweeping towards the tip.
  for (qreal t = 0.25; t < 0.92; t += 0.12) {
    // Six pairs, from t = 0.25 to 0.85. Barbs lean forward by ending further along the axis than
    // they start, and are held to the vane where it is narrower than they reach.
    sheet.lineWithin(alongFeather(t, -1.5), alongFeather(t + 0.06, -7.5), vane, kBarb, 0.9);
    sheet.lineWithin(alongFeather(t + 0.03, 1.5), alongFeather(t + 0.1, 10), vane, kBarb, 0.9);
  }
  sheet.fill(quill, kQuill);
}

// BUDOU ---------------------------------------------------------------------

void drawBudou(QPainter &painter, const QRect &box) {
  struct Grape {
    QPointF centre;
    qreal r;
  };
  // Broad by the stalk at the upper right, tapering to the lower left; listed
  // back to front, so that the lower grapes hang in front of the upper ones.
  const Grape grapes[] = {
      {{66, 19}, 9.0},   {{81, 21}, 8.8},   {{50, 20.5}, 8.8}, {{35, 26}, 8.4},
      {{73, 32}, 8.8},   {{57, 31.5}, 8.8}, {{41, 34.5}, 8.6}, {{25, 36.5}, 8.2},
      {{65, 43.5}, 8.4}, {{49, 44}, 8.4},   {{33, 45}, 8.0},
  };
  QPainterPath stalk(QPointF(82, 14));
  stalk.cubicTo(85, 12.5, 89, 12, 94, 10);
  const QPainterPath stalkShape = thickLine(stalk, 4.2);
  QPainterPath bunch = stalkShape;
  // The extra 0.9 is the black ring painted round a grape below, so the white rim and the bounds
  // take it in.
  for (const auto &g : grapes)
    bunch = bunch.united(circlePath(g.centre, g.r + 0.9));

  constexpr qreal outline = 2.6;
  Sheet sheet(painter, fitToBox(bunch.boundingRect(), outline, box));
  sheet.stroke(bunch, kWhite, 2 * outline);
  sheet.fill(bunch, kBlack);
  sheet.fill(stalkShape, kOlive);
  sheet.fillWithin(stalkShape.translated(0, 1.6), stalkShape, kOliveDark);
  // A grape is finished, ring and glint included, before the next one is painted over it.
  for (const auto &[c, r] : grapes) {
    const QPainterPath grape = circlePath(c, r);
    sheet.fill(circlePath(c, r + 0.9), kBlack);
    sheet.fill(grape, kMagenta);
    // In shadow away from the light, which comes from the upper left.
    sheet.fill(grape.subtracted(circlePath(c + QPointF(-2.2, -2.4), r)), kMagentaDark);
    sheet.fill(ellipsePath(c + QPointF(-r * 0.37, -r * 0.4), r * 0.26, r * 0.17), kWhite);
    sheet.fill(circlePath(c + QPointF(r * 0.3, r * 0.42), 0.8), kMagentaLight);
  }
}

// CHERRY --------------------------------------------------------------------

void drawCherry(QPainter &painter, const QRect &box) {
  const QPointF cherries[] = {{19, 44}, {46, 46}};
  const qreal radii[] = {14, 12.5};
  QPainterPath stem1(QPointF(21, 31));
  // Both stems start just inside their cherries, which are painted last and cover the ends, and
  // they meet at (72, 10) under the twig.
  stem1.cubicTo(32, 24, 56, 14, 72, 10);
  QPainterPath stem2(QPointF(47, 34));
  stem2.cubicTo(52, 24, 62, 15, 72, 10);
  QPainterPath twig(QPointF(68, 12));
  twig.lineTo(80, 5);
  QPainterPath leaf(QPointF(74, 10));
  leaf.cubicTo(86, 6, 97, 14, 97, 33);
  leaf.cubicTo(86, 30, 74, 22, 74, 10);
  leaf.closeSubpath();

  const QPainterPath stems = thickLine(stem1, 2.8).united(thickLine(stem2, 2.8));
  const QPainterPath twigShape = thickLine(twig, 4.2);
  QPainterPath all = stems.united(twigShape).united(leaf);
  for (int i = 0; i < 2; ++i)
    all = all.united(circlePath(cherries[i], radii[i]));

  constexpr qreal outline = 2.6;
  Sheet sheet(painter, fitToBox(all.boundingRect(), outline, box));
  sheet.stroke(all, kWhite, 2 * outline);
  sheet.stroke(all, kBlack, 2.0);
  sheet.fill(stems, kTwig);
  sheet.fill(twigShape, kTwig);
  sheet.fill(leaf, kLeaf);
  QPainterPath lightHalf(QPointF(74, 10));
  lightHalf.cubicTo(86, 6, 97, 14, 97, 33);
  lightHalf.cubicTo(90, 22, 82, 15, 74, 10);
  sheet.fill(lightHalf, kLeafLight);
  QPainterPath midrib(QPointF(75, 11));
  midrib.cubicTo(84, 16, 92, 24, 96, 32);
  sheet.stroke(midrib, kBlack, 1.0);
  // Side veins run forwards from the midrib, towards the tip.
  for (qreal t : {0.22, 0.42, 0.62}) {
    const QPointF a = midrib.pointAtPercent(t);
    const qreal angle = midrib.angleAtPercent(t) * std::numbers::pi / 180;
    for (qreal turn : {-0.75, 0.75}) {
      // angleAtPercent counts anticlockwise with y upwards, while the painting has y downwards,
      // hence the minus before the sine; `turn` opens the vein about 43 degrees to either side.
      const QPointF d(std::cos(angle + turn), -std::sin(angle + turn));
      sheet.lineWithin(a, a + d * 7, leaf, kBlack, 0.8);
    }
  }
  for (int i = 0; i < 2; ++i) {
    const QPointF c = cherries[i];
    const qreal r = radii[i];
    const QPainterPath cherry = circlePath(c, r);
    sheet.stroke(cherry, kBlack, 1.8);
    sheet.fill(cherry, kPink);
    sheet.fill(cherry.subtracted(circlePath(c + QPointF(-3, -3), r)), kPinkDark);
    sheet.fill(ellipsePath(c + QPointF(-r * 0.42, -r * 0.38), r * 0.26, r * 0.17), kWhite);
    sheet.fill(circlePath(c + QPointF(-r * 0.62, -r * 0.02), r * 0.07), kWhite);
  }
}

// REPLAY --------------------------------------------------------------------

void drawReplay(QPainter &painter, const QRect &box) {
  const QPainterPath oval = ellipsePath({47, 32}, 43, 23.5);
  QPainterPath peg;
  // Begins at x = 86 while the oval reaches 90, so the oval, painted later, hides the joint.
  peg.addRoundedRect(QRectF(86, 28.5, 11, 7), 2.5, 2.5);
  const QPainterPath all = oval.united(peg);

  constexpr qreal outline = 2.6;
  Sheet sheet(painter, fitToBox(all.boundingRect(), outline, box));
  sheet.stroke(all, kWhite, 2 * outline);
  sheet.stroke(all, kBlack, 2.0);
  sheet.fill(peg, kOlive);
  sheet.fill(oval, kBlue);
  // The two crescents are what displaced ellipses leave uncovered: a dark one 4.5 deep at the
  // bottom, between 51 and 55.5, and a light one 4 deep at the top.
  sheet.fill(oval.subtracted(ellipsePath({47, 27}, 44, 24)), kBlueDark);
  sheet.fill(oval.subtracted(ellipsePath({49, 36}, 43, 23.5)), kBlueLight);
  sheet.fill(ellipsePath({28, 19}, 10, 3.2), kWhite);
  sheet.stroke(oval, kBlack, 1.4);
}

// BAR -----------------------------------------------------------------------

QPainterPath roundedRect(const QRectF &r, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// The letters B, A and R, 19 wide and 20 high, from the origin.
QPainterPath letterB() {
  QPainterPath b(QPointF(0, 0));
  b.lineTo(13, 0);
  b.cubicTo(17.2, 0, 18.8, 2.4, 18.8, 5.2);
  b.cubicTo(18.8, 7.4, 17.7, 8.9, 16, 9.6);
  b.cubicTo(18.3, 10.3, 19.5, 12.2, 19.5, 14.6);
  b.cubicTo(19.5, 18, 17.2, 20, 13, 20);
  b.lineTo(0, 20);
  b.closeSubpath();
  b.addRoundedRect(QRectF(6, 4.3, 6.6, 3.6), 1.6, 1.6);
  b.addRoundedRect(QRectF(6, 12, 7.2, 3.9), 1.8, 1.8);
  // A point in a bowl lies inside two outlines, an even count, so the bowls stay open whichever
  // way the paths run.
  b.setFillRule(Qt::OddEvenFill);
  return b;
}

QPainterPath letterA() {
  QPainterPath a = polygonPath(
      {{0, 20}, {6.2, 0}, {13.3, 0}, {19.5, 20}, {13.4, 20}, {12.4, 16.4}, {7.1, 16.4}, {6.1, 20}});
  a.addPolygon(
      QPolygonF({QPointF(8.2, 12), QPointF(11.3, 12), QPointF(10.1, 6.4), QPointF(9.4, 6.4)}));
  // addPolygon leaves its path open, so the hole is closed here.
  a.closeSubpath();
  a.setFillRule(Qt::OddEvenFill);
  return a;
}

QPainterPath letterR() {
  QPainterPath r(QPointF(0, 0));
  r.lineTo(13, 0);
  r.cubicTo(17.2, 0, 19, 2.6, 19, 6);
  r.cubicTo(19, 8.8, 17.6, 10.6, 15.3, 11.4);
  r.lineTo(19.6, 20);
  r.lineTo(13.2, 20);
  r.lineTo(9.7, 12.4);
  r.lineTo(6, 12.4);
  r.lineTo(6, 20);
  r.lineTo(0, 20);
  r.closeSubpath();
  r.addRoundedRect(QRectF(6, 4.3, 6.8, 4.0), 1.8, 1.8);
  r.setFillRule(Qt::OddEvenFill);
  return r;
}

void drawBar(QPainter &painter, const QRect &box) {
  const QRectF plate(0, 0, 87, 41);
  Sheet sheet(painter, fitToBox(plate, 0, box));
  const QPainterPath outer = roundedRect(plate, 5);
  sheet.fill(outer, kBevelLight);
  // The shifted copy leaves 2.4 of the light colour along the top and left; the band below is
  // inset by the same 2.4, so it begins where that bevel ends.
  sheet.fillWithin(outer.translated(2.4, 2.4), outer, kBevelDark);
  const QPainterPath band = roundedRect(plate.adjusted(2.4, 2.4, -2.4, -2.4), 3.2);
  sheet.fill(band, kPink);
  // The inner edge sinks: dark above and to the left, light below and to the right.
  const QPainterPath well = roundedRect(plate.adjusted(5.6, 5.6, -5.6, -5.6), 2);
  sheet.fill(well, kBevelDark);
  sheet.fillWithin(well.translated(1.4, 1.4), well, kBevelLight);
  const QPainterPath face = roundedRect(plate.adjusted(7, 7, -7, -7), 1.4);
  sheet.fill(face, kWhite);
  // Centres letters 20 high on a plate 41 high: (41 - 20) / 2.
  const qreal top = 10.5;
  sheet.fill(letterB().translated(12.5, top), kBlack);
  sheet.fill(letterA().translated(33.8, top), kBlack);
  sheet.fill(letterR().translated(55.5, top), kBlack);
}

} // namespace

// Boxes are in frame pixels, and QRect counts both corners as inside: SEVEN runs from x = 3 to 91,
// which is 89 wide.
QRect symbolBox(zugara kind) {
  switch (kind) {
  case zugara::SEVEN:
    return QRect(QPoint(3, 8), QPoint(91, 58));
  case zugara::ZORUKA:
    return QRect(QPoint(8, 8), QPoint(98, 60));
  case zugara::HANE:
    return QRect(QPoint(4, 12), QPoint(91, 51));
  case zugara::BUDOU:
    return QRect(QPoint(11, 7), QPoint(93, 56));
  case zugara::CHERRY:
    return QRect(QPoint(3, 4), QPoint(97, 59));
  case zugara::REPLAY:
    return QRect(QPoint(3, 7), QPoint(97, 57));
  case zugara::BAR:
    return QRect(QPoint(6, 11), QPoint(91, 50));
  }
  // Reached when the value is none of the seven kinds, as the switch has no default.
  throw std::invalid_argument("unknown symbol kind");
}

// A colour that one symbol alone is painted with. The main colour would not do for some: ZORUKA
// and HANE share yellow, CHERRY and BAR share pink, so beak, quill, leaf and bevel serve instead.
QRgb signatureColour(zugara kind) {
  switch (kind) {
  case zugara::SEVEN:
    return kCrimson.rgb();
  case zugara::ZORUKA:
    return kBeakOrange.rgb();
  case zugara::HANE:
    return kQuill.rgb();
  case zugara::BUDOU:
    return kMagenta.rgb();
  case zugara::CHERRY:
    return kLeaf.rgb();
  case zugara::REPLAY:
    return kBlue.rgb();
  case zugara::BAR:
    return kBevelDark.rgb();
  }
  throw std::invalid_argument("unknown symbol kind");
}

QImage drawSymbol(zugara kind) {
  QImage frame(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
  frame.fill(kBlack);
  const QRect box = symbolBox(kind);
  {
    // The block ends the painter before clipTo works on the image.
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case zugara::SEVEN:
      drawSeven(painter, box);
      break;
    case zugara::ZORUKA:
      drawZoruka(painter, box);
      break;
    case zugara::HANE:
      drawHane(painter, box);
      break;
    case zugara::BUDOU:
      drawBudou(painter, box);
      break;
    case zugara::CHERRY:
      drawCherry(painter, box);
      break;
    case zugara::REPLAY:
      drawReplay(painter, box);
      break;
    case zugara::BAR:
      drawBar(painter, box);
      break;
    }
  }
  // Smoothed edges can spill past the box; clipTo gets the background colour to wipe them with.
  clipTo(frame, box, kBlack.rgb());
  return frame;
}

QImage drawStrip(int reel) {
  QImage strip(kFrameWidth, kFrameHeight * kStripFrames, QImage::Format_RGB32);
  strip.fill(kBlack);
  QPainter painter(&strip);
  for (int f = 1; f <= kStripFrames; ++f) {
    // The strip starts one symbol early: frame 1 gives the last number, kStripLength, frame 2
    // gives 1, and the count wraps after the last. Adding kStripLength is for frame 1, where the
    // remainder of -1 is negative in C++.
    const int number = ((f - 2) % kStripLength + kStripLength) % kStripLength + 1;
    painter.drawImage(0, (f - 1) * kFrameHeight, drawSymbol(symbolAt(reel, number)));
  }
  return strip;
}

QImage drawWinPicture() {
  const QColor grey(192, 192, 192);
  const QColor orange(255, 128, 64);
  const QColor orangeDark(208, 88, 32);
  const QColor orangeLight(255, 176, 120);
  QImage picture(kFrameWidth, kFrameHeight, QImage::Format_RGB32);
  picture.fill(grey);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    Sheet plate(painter, QTransform());
    QPainterPath plaque(QPointF(8.9, 57.1));
    plaque.lineTo(94.1, 57.1);
    plaque.lineTo(90.5, 27);
    plaque.cubicTo(79.5, 22, 66, 5, 51.5, 5);
    plaque.cubicTo(37, 5, 23.5, 22, 12.5, 27);
    plaque.closeSubpath();
    plate.fill(plaque, orange);
    plate.fillWithin(plaque.subtracted(plaque.translated(2.5, 2.5)), plaque, orangeLight);
    plate.fillWithin(plaque.subtracted(plaque.translated(-2.5, -2.5)), plaque, orangeDark);
    // A groove a little inside the rim.
    const QPainterPath inset = plaque.subtracted(thickLine(plaque, 9));
    // Cutting away a band 9 wide along the edge takes 4.5 off the plaque all round. The light line
    // goes first, 0.6 to the lower right, so that the dark one over it looks sunken.
    plate.stroke(inset.translated(0.6, 0.6), orangeLight, 1.0);
    plate.stroke(inset, orangeDark, 1.0);
    plate.stroke(plaque, kBlack, 2.2);

    const Bird bird;
    const QRectF b = bird.bounds();
    const qreal scale = 74.0 / b.width();
    // Applied left to right: the bird's bottom centre moves to the origin, the bird is scaled to
    // 74 wide with its height squashed by 0.95, then set at (51.5, 56.2), the plaque's middle just
    // above its base at 57.1.
    const QTransform t = QTransform::fromTranslate(-b.center().x(), -b.bottom()) *
                         QTransform::fromScale(scale, scale * 0.95) *
                         QTransform::fromTranslate(51.5, 56.2);
    Sheet sheet(painter, t);
    drawBird(sheet,
             {kPaleYellow, QColor(255, 255, 208), QColor(216, 208, 80), kOlive, kOlive, false},
             2.2);
  }
  clipTo(picture, kWinPlaqueBox, grey.rgb());
  return picture;
}

} // namespace tools
