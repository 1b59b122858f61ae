// The one table of the solving techniques, simplest first: a row per technique with its
// identifier, its German name, the level at which it counts, its finder, and whether it rests on
// the puzzle having exactly one solution. The Technique enum, the dispatch of FindDeduction, the
// names and the levels are all made from these rows (see technique_table.cpp). A row whose finder
// is NotSearched names a technique that the solver does not try: the explainer uses it to prove
// a placement it already knows in one deduction.
#pragma once

// ROW(identifier, German name, level, finder, only with one solution)
#define TESSARIN_TECHNIQUES(ROW)                                                                   \
    ROW(FullHouse, "Letztes freies Feld", VeryEasy, FindFullHouse, false)                           \
    ROW(HiddenSingleBlock, "Versteckter Einer", VeryEasy, FindHiddenSingleInBlock, false)          \
    ROW(HiddenSingleRow, "Versteckter Einer", VeryEasy, FindHiddenSingleInRow, false)              \
    ROW(HiddenSingleColumn, "Versteckter Einer", VeryEasy, FindHiddenSingleInColumn, false)        \
    ROW(NakedSingle, "Nackter Einer", Easy, FindNakedSingle, false)                                \
    ROW(LockedPointing, "Block-Linien-Ausschluss", Medium, FindPointing, false)                    \
    ROW(LockedClaiming, "Linien-Block-Ausschluss", Medium, FindClaiming, false)                    \
    ROW(NakedPair, "Nacktes Paar", Medium, FindNakedPair, false)                                   \
    ROW(HiddenPair, "Verstecktes Paar", Medium, FindHiddenPair, false)                             \
    ROW(NakedTriple, "Nackter Drilling", Hard, FindNakedTriple, false)                             \
    ROW(HiddenTriple, "Versteckter Drilling", Hard, FindHiddenTriple, false)                       \
    ROW(NakedQuad, "Nackter Vierling", Hard, FindNakedQuad, false)                                 \
    ROW(HiddenQuad, "Versteckter Vierling", Hard, FindHiddenQuad, false)                           \
    ROW(XWing, "X-Wing", Hard, FindXWing, false)                                                   \
    ROW(Swordfish, "Schwertfisch", Hard, FindSwordfish, false)                                     \
    ROW(Jellyfish, "Qualle", Hard, FindJellyfish, false)                                           \
    ROW(XYWing, "XY-Wing", Hard, FindXYWing, false)                                                \
    ROW(XYZWing, "XYZ-Wing", Hard, FindXYZWing, false)                                             \
    ROW(WWing, "W-Wing", Hard, FindWWing, false)                                                   \
    ROW(Skyscraper, "Wolkenkratzer", Hard, FindSkyscraper, false)                                  \
    ROW(TwoStringKite, "Drachen", Hard, FindKite, false)                                           \
    ROW(SimpleColouring, "Einfache Färbung", Hard, FindSimpleColouring, false)                     \
    ROW(UniqueRectangle1, "Eindeutiges Rechteck Typ 1", Hard, FindUniqueRectangle1, true)         \
    ROW(UniqueRectangle2, "Eindeutiges Rechteck Typ 2", Hard, FindUniqueRectangle2, true)         \
    ROW(BugPlusOne, "BUG+1", Hard, FindBugPlusOne, true)                                           \
    ROW(XChain, "X-Kette", VeryHard, FindXChain, false)                                            \
    ROW(XYChain, "XY-Kette", VeryHard, FindXYChain, false)                                         \
    ROW(AlternatingChain, "Alternierende Kette", VeryHard, FindAlternatingChain, false)            \
    ROW(ForcingChain, "Auswirkungskette", VeryHard, NotSearched, false)                            \
    ROW(ForcingNet, "Auswirkungsnetz", VeryHard, NotSearched, false)
