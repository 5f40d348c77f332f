// Gives any bytes to the `loaddata` of all eight classes. Whatever loads must save, and must then stay the same bytes.
// Each find belongs in the damaged buffers of tests/Support/StoredBytes.h, with the reason it is refused for.

#include "Support/Drawings.h"

namespace {

using namespace QARN;
using namespace QARN::Product;

template <class T>
void Check(const Test::Bytes& input) {
    Owned<T> object;
    if (!Test::Load(object, input)) {
        return;
    }
    const Test::Bytes saved = Test::Save(object.get());
    if (!Test::Load(object, saved) || Test::Save(object.get()) != saved) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Test::Bytes input(data, data + size);
    Check<GraphicLibResource::CQARNGeometryBlock>(input);
    Check<CQARNGeometryElement>(input);
    Check<CQARNCurveElement>(input);
    Check<CQARNBlockElement>(input);
    Check<CQARNTextElement>(input);
    Check<CQARNDimensionsElement>(input);
    Check<CQARNBlobElement>(input);
    Check<CQARNTwoDimCombinationElement>(input);
    return 0;
}
