/*
 * Holds one way through each of ten puzzles and looks it up by the puzzle's number. An entry is a
 * string of control names in tapping order, followed by two durations that tell a caller how long
 * the board needs. The table is built on the first call and only read afterwards, so every caller
 * shares the same entries. Nothing here taps or checks a solution: if a puzzle changes, its entry
 * goes stale without an error from this code.
 */
#include "tools/player/collection.h"

#include <array>

namespace player {

// Puzzles count from 1. The reference points into a static table, so no long string is copied and
// it outlives the call; a caller may keep it while the program runs.
const Solution& puzzleSolution(int puzzle) {
  using namespace std::chrono_literals;
  // An entry's position is its puzzle number, so reordering entries renumbers the puzzles; the
  // comments above them are not checked. An array size larger than the list would compile and
  // leave entries with no taps at the end. The pieces of a long string are joined with nothing
  // between them, hence the space that ends each piece but the last: without it `i17.right` and
  // `i18.right` would become the single name `i17.righti18.right`. The two durations have the same
  // type, so the compiler does not notice if moveTime and winDelay are swapped.
  static const std::array<Solution, 10> kSolutions{{
      // PocketSlidePuzzle
      {"r1 r1 r1 i18.right r2 r2 r2 i10.left i26.left i11.left i12.left i18.up i17.right "
       "i18.right r2 r2 i26.left i18.left i24.up i18.right r2 i12.down i18.down i26.left i6.down "
       "i5.right i11.up i17.up i18.left i12.down i18.right r2 r2 i26.left i11.right i10.right "
       "i16.up i17.left i11.down i12.left i18.up i17.right i18.right r2 i23.up i26.left "
       "i22.right i16.down i17.left i23.up i24.left i18.down i17.right i18.right r2 i16.right "
       "i15.right i26.left i9.down i10.left i11.left i17.up i16.right i10.down i11.left i12.left "
       "i18.up i17.right i18.right r2 r2 i11.down i17.right i16.right i15.right i10.right "
       "i9.right i8.right i7.right i25.right i14.right i13.right i7.down i8.left i7.left r1 r1 "
       "r1 i2.down i1.right i25.right i7.up i8.left i7.left r1 i14.up i13.right i25.right "
       "i7.down i8.left i7.left r1 i9.left i3.down i2.right i1.right i25.right i7.up i8.left "
       "i7.left r1 i9.left i3.down i2.right i1.right i25.right i7.up i8.left i7.left r1 r1 r1 "
       "i14.up i13.right i19.up i20.left i14.down i8.down i25.right i7.right i13.up i7.left r1 "
       "i14.left i15.left i9.down i8.right i14.up i13.right i25.right i7.down i8.left i7.left r1 "
       "r1 r1 i9.left i15.up i21.up i20.right i14.down i15.left i9.down i8.right i14.up "
       "i13.right i25.right i7.down i8.left i7.left r1 r1 i9.left i15.up i16.left i10.down "
       "i9.right i15.up i14.right i8.down i9.left i3.down i2.right i1.right i25.right i7.up "
       "i8.left i7.left r1 r1 i2.down i3.left i4.left i10.up i9.right i3.down i2.right i8.up "
       "i9.left i3.down i2.right i1.right i25.right i7.up i8.left i7.left r1 r1 i2.down i3.left "
       "i4.left i10.up i9.right i3.down i2.right i8.up i9.left i3.down i2.right i1.right "
       "i25.right i7.up i8.left i7.left i9.left i15.up i16.left i17.left i23.up i24.left "
       "i18.down i17.right i23.up i22.right i16.down i17.left i11.down i10.right i16.up "
       "i15.right i14.right i8.down i9.left i10.left i8.left i9.left i3.down i2.right i1.right "
       "i7.up i8.left i14.up i4.down i3.right i9.up i10.left i16.up i22.up i13.right i23.left "
       "i17.down i16.right i15.right i9.down i8.right i14.up i15.left i14.left i20.up i19.right "
       "i21.up i22.left i16.down i15.right i14.right i20.up i21.left i20.left i15.down i21.left "
       "i22.left i16.down i17.left i11.down i10.right i16.up i9.down i15.right i8.right i9.down "
       "i10.left i9.left i3.down i2.right i8.up i14.up i16.up i17.left i11.down i10.right "
       "i4.down i3.right i9.up i15.up i16.left i10.down i15.left i16.left i22.up i21.right "
       "i20.right i14.down i15.left i16.up i17.left i16.left i10.down i4.down i3.right i9.up "
       "i15.up i11.down i12.left i6.down i5.right i4.right i10.up i16.up i17.left i11.down "
       "i16.left i17.left i23.up i22.right i21.right i15.down i16.left i10.down i4.down i12.left "
       "i5.left i18.up i24.up i23.right i11.up i17.down i18.left i17.up i16.right i10.down "
       "i11.left i12.left i6.down i12.down i11.right i17.up i18.left i24.up i23.right i22.right "
       "i16.down i17.left i18.left i26.left i12.up i18.up i17.right i11.down i12.left i6.down "
       "i5.right i11.up i18.right i12.down i17.up i18.left i24.up i23.right i18.up i26.left "
       "i17.down i18.left i12.down i11.right i10.right i9.right i8.right i7.right i25.right",
       500ms, 100ms},
      // TripleRingPuzzle
      {"b3 b3 b3 b1 b1 b1 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b3 b3 b3 b3 b3 b3 b3 b3 b3 b3 b3 b2 b2 "
       "b2 b2 b1 b1 b1 b1 b1 b1 b1 b1 b2 b2 b2 b2 b2 b2 b1 b1 b1 b1 b1 b1 b1 b1 b1 b1 b1 b3 b3 "
       "b3 b3 b3 b3 b3 b3 b3 b3 b3 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b1 b1 b1 b1 b1 b1 b2 b2 b2 b2 "
       "b2 b2 b3 b2 b2 b2 b2 b3 b3 b3 b3 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b3 b3 "
       "b3 b2 b2 b2 b2 b3 b3 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b2 b3 b3 b3 b3 b3",
       500ms, 0ms},
      // TwinLoopPuzzle
      {"i6 i6 i1 i2 i2 i5", 2000ms, 300ms},
      // PegSolitairePuzzle
      {"i4 i2 i17 i3 i19 i17 i24 i10 i5 i19 i26 i12 i3 i17 i12 i10 i17 i3 i2 i4", 600ms, 1ms},
      // LinkLampsPuzzle
      {"b1 b2 b5 b7 b8 b10", 0ms, 300ms},
      // RimShiftPuzzle
      {"n1 n10 n6 n11 n6 n11 n8 n8 n4 n16 n11 n20 n16 n1 n16 n14 n16 n16 n5 n5 n12 n12 n20 n12 "
       "n12 n12 n5 n3 n3 n20 n4 n4 n5 n11 n19 n11 n20 n4 n6 n11 n20 n14 n20 n1 n1 n5 n14 n5 n4 "
       "n10 n11 n14 n20 n1",
       500ms, 300ms},
      // PairWheelPuzzle
      {"n1 n12 n9 n10 n8 n9 n1 n8 n5 n6 n4 n5", 1000ms, 0ms},
      // HexRingPuzzle
      {"i9 i6 i6 i6 i9 i10 i15 i9 i15 i15 i11 i9 i14 i14 i11", 500ms, 0ms},
      // GraphSlidePuzzle
      {"m12 m13 m8 m3 m4 m9 m8 m7 m12 m11 m6 m7 m2 m3 m4 m9 m8 m13 m12 m7 m2 m1 m6 m7 m2 m3 m8 "
       "m13 m14 m9 m10 m15 m14 m9 m4 m5 m10 m9 m4 m3 m8 m9 m14 m16 m12 m11 m6 m7 m8 m9 m14 m16 "
       "m12 m7 m6 m11 m12 m13 m8 m7 m12 m16",
       500ms, 200ms},
      // GridShiftPuzzle
      {"down2 left up4 left down4 down3 down1 right down2 right down2 down1 down3 left up1 left "
       "up3 down1 right up1",
       0ms, 300ms},
  }};
  // `at` checks the index: puzzle 3 reads index 2, the TwinLoopPuzzle entry with six taps, 2000ms
  // and 300ms. Puzzle 0 gives -1, which becomes the largest index once converted to the unsigned
  // size type, and puzzle 11 gives 10, one past the end; both throw std::out_of_range.
  return kSolutions.at(puzzle - 1);
}

}  // namespace player
