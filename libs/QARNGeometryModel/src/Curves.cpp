#include <QARNGeometryModel/Curves.h>

namespace QARN::GeometryPrimitiveResource {

CQARNCurve::~CQARNCurve() = default;

CQARNLine* CQARNLine::Clone() const {
    return new CQARNLine(*this);
}

CQARNArc* CQARNArc::Clone() const {
    return new CQARNArc(*this);
}

CQARNCompositeCurve::~CQARNCompositeCurve() {
    for (const CQARNCurve* part : m_parts) {
        delete part;
    }
}

CQARNCompositeCurve* CQARNCompositeCurve::Clone() const {
    auto clone = std::make_unique<CQARNCompositeCurve>();
    for (const CQARNCurve* part : m_parts) {
        clone->AddSubCurve(std::unique_ptr<CQARNCurve>(part->Clone()));
    }
    return clone.release();
}

void CQARNCompositeCurve::AddSubCurve(std::unique_ptr<CQARNCurve> part) {
    if (part) {
        CQARNCurve*& slot = m_parts.emplace_back();  // may throw, so `part` keeps the curve until now
        slot = part.release();
    }
}

}  // namespace QARN::GeometryPrimitiveResource
