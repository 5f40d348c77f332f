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
    Clear();
    if (original->m_data) {
        m_data = std::make_unique_for_overwrite<std::uint8_t[]>(original->m_size);
        m_size = original->m_size;
        std::copy_n(original->m_data.get(), m_size, m_data.get());
    }
}

void CQARNBlobElement::SetBlobData(const std::uint8_t* data, std::uint32_t size) {
    // The element owns the bytes from now on, so it may hand them out for changing.
    ReplaceAndHandBack(m_data, const_cast<std::uint8_t*>(data));
    m_size = size;
}

void CQARNBlobElement::GetBlobData(std::uint8_t*& data, std::uint32_t& size) const {
    data = m_data.get();
    size = m_size;
}

void CQARNBlobElement::Clear() {
    m_data.reset();
    m_size = 0;
}

}  // namespace QARN::Product
