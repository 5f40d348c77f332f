// Writes the buffers that the fuzzer starts from into the current folder.

#include <fstream>
#include <string>

#include "Support/Drawings.h"

int main() {
    using namespace QARN;
    int count = 0;
    const auto write = [&count](const auto& object) {
        const Test::Bytes bytes = Test::Save(&object);
        std::ofstream("seed" + std::to_string(++count), std::ios::binary) << std::string(bytes.begin(), bytes.end());
    };
    Test::ForEachRich(write);

    const auto deepest = Test::NewRich<Product::CQARNCurveElement>();
    deepest->SetCurve(Test::NestedCurve(GeometryPrimitiveResource::kDeepestNesting).release());
    write(*deepest);
}
