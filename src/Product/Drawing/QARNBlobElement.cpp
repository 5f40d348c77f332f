/*
 * Keeps raw bytes and their length together as the content of a drawing element. A copy gets an
 * array of its own, while SetBlobData takes over the caller's array and GetBlobData lends out the
 * pointer that the element goes on holding.
 */
#include <algorithm>

#include <QARNModel/Product/Drawing/QARNBlobElement.h>

#include "Product/Drawing/DrawingCopy.h"
#include "Support/Owned.h"

namespace QARN::Product {

CQARNGeometryElement* CQARNBlobElement::Clone() const {
    return CloneElement(*this);
}

void CQARNBlobElement::CopyFrom(const CQARNGeometryElement* source) {
    const CQARNBlobElement* const original = CopySourceFor(*this, source);
    if (!original) {
        return;
    }
    const auto& [data, size] = original->m_blob;
    // Without data the target becomes empty, so From does not read through null.
    m_blob = data ? Blob::From(data.get(), size) : Blob();
}

void CQARNBlobElement::SetBlobData(const std::uint8_t* data, std::uint32_t size) {
    // The element owns the bytes from now on, so it may hand them out for changing.
    ReplaceAndHandBack(m_blob.Data, const_cast<std::uint8_t*>(data));
    m_blob.Size = size;
}

void CQARNBlobElement::GetBlobData(std::uint8_t*& data, std::uint32_t& size) const {
    // The array stays the element's: Clear, or a CopyFrom that takes effect, ends the life of this
    // pointer.
    data = m_blob.Data.get();
    size = m_blob.Size;
}

void CQARNBlobElement::Clear() {
    m_blob = {};
}

CQARNBlobElement::Blob CQARNBlobElement::Blob::From(const std::uint8_t* bytes, std::uint32_t size) {
    // The array can start uninitialised because copy_n fills all of its bytes.
    Blob blob{std::make_unique_for_overwrite<std::uint8_t[]>(size), size};
    std::copy_n(bytes, size, blob.Data.get());
    return blob;
}

}  // namespace QARN::Product
