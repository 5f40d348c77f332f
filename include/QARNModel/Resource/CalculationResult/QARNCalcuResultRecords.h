/*
 * Defines plain records of numbered texts and numbers that the three result stores hand out by
 * pointer. Texts start empty by themselves, while numbers need their `= 0`, without which a new
 * record could hold indeterminate values. Texts and numbers are counted separately within a
 * record, in order of declaration.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace QARN::CalculationResource {

// The records of calculation results. The host fills and reads their fields; the library only makes and frees them.

struct SQARNCalcuResultTwoTexts {
    std::wstring Text1, Text2;
};

// Used by lists 6 and 7 of the building-services store. Despite the name it also holds a number.
struct SQARNCalcuResultThreeTexts {
    std::wstring Text1, Text2, Text3;
    std::int32_t Number1 = 0;
};

// The one record type that two stores share: lists 1 and 2 of the building results and list 2 of
// the building-services results.
struct SQARNCalcuResultFiveTexts {
    std::wstring Text1, Text2, Text3, Text4, Text5;
};

struct SQARNBuildResultItem0 {
    std::wstring Text1, Text2, Text3, Text4, Text5, Text6, Text7;
};

struct SQARNBuildResultItem3 {
    std::wstring Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
    std::wstring Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20;
    std::wstring Text21, Text22, Text23;
};

struct SQARNMEPResultItem0 {
    std::wstring Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
    std::wstring Text11, Text12;
};

struct SQARNMEPResultItem3 {
    std::wstring Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
    std::wstring Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20;
    // Lies between `Text20` and `Text21`, which matters when a record is initialised by position.
    std::int32_t Number1 = 0;
    std::wstring Text21, Text22, Text23, Text24, Text25, Text26;
};

struct SQARNMEPResultItem4 {
    std::wstring Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
    std::wstring Text11, Text12;
    std::int32_t Number1 = 0;
    std::wstring Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20;
};

// Laid out like `SQARNMEPResultItem4` but one text shorter: it ends at `Text19`, not `Text20`.
struct SQARNMEPResultItem5 {
    std::wstring Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10;
    std::wstring Text11, Text12;
    std::int32_t Number1 = 0;
    std::wstring Text13, Text14, Text15, Text16, Text17, Text18, Text19;
};

struct SQARNSteelBarResultItem0 {
    std::wstring Text1;
    // Holds 0 to 255. A larger value wraps, so 256 is stored as 0.
    std::uint8_t Number1 = 0;
    std::wstring Text2, Text3, Text4, Text5, Text6, Text7;
    std::int32_t Number2 = 0;
    std::int32_t Number3 = 0;
    std::wstring Text8;
    std::int32_t Number4 = 0;
    std::wstring Text9;
    std::int32_t Number5 = 0;
};

struct SQARNSteelBarResultItem1 {
    // The 8-bit number comes first here, whereas `SQARNSteelBarResultItem0` starts with a text.
    std::uint8_t Number1 = 0;
    std::wstring Text1, Text2, Text3, Text4, Text5;
    std::int32_t Number2 = 0;
    std::int32_t Number3 = 0;
    std::int32_t Number4 = 0;
    std::wstring Text6;
    std::int32_t Number5 = 0;
};

struct SQARNSteelBarResultItem2 {
    std::wstring Text1;
    std::int32_t Number1 = 0;
    std::int32_t Number2 = 0;
    std::wstring Text2;
};

// Numbers 2, 5, 9 and 12 are doubles and the others 32-bit integers, so a fraction assigned to one
// of the others is cut off: 2.7 becomes 2.
struct SQARNSteelBarResultItem3 {
    std::wstring Text1, Text2, Text3, Text4, Text5;
    std::int32_t Number1 = 0;
    double Number2 = 0;
    std::wstring Text6, Text7, Text8, Text9, Text10;
    std::int32_t Number3 = 0;
    std::wstring Text11;
    std::int32_t Number4 = 0;
    std::wstring Text12;
    double Number5 = 0;
    std::wstring Text13;
    std::int32_t Number6 = 0;
    std::int32_t Number7 = 0;
    std::int32_t Number8 = 0;
    double Number9 = 0;
    std::wstring Text14;
    std::int32_t Number10 = 0;
    std::int32_t Number11 = 0;
    double Number12 = 0;
    std::int32_t Number13 = 0;
    std::wstring Text15, Text16, Text17, Text18;
};

struct SQARNSteelBarResultItem {
    std::wstring Text1, Text2, Text3, Text4, Text5;
    // Takes a varying number of texts beside the five fixed ones, and starts with none.
    std::vector<std::wstring> Texts;
};

}  // namespace QARN::CalculationResource
