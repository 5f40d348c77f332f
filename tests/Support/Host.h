#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QARNModel/QARNModel.h>

// What the tests need to act as a host.
namespace QARN::Test {

using namespace CalculationResource;
using namespace GraphicLibResource;
using namespace TopologyResource;
using namespace ProjectInfoResource;
using namespace SoftwareConfiguration;
using namespace ComponentGroup;
using namespace MaterialResource;
using namespace ProfileResource;
using namespace DomainResource;
using namespace GeometryModelResource;
using namespace GeometryPrimitiveResource;
using namespace GeometryPropertyResource;
using namespace Interface;
using namespace Product;
using namespace PropertyResource;
using namespace QingDanDingEResource;
using namespace ReinforcementResource;

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::Pointee;
using testing::SizeIs;

using Domain = EQARNDomainType;
using Parameter = EQARNParameterType;
using Type = EQARNComponentType;
using Texts = std::vector<std::wstring>;

/// Deep enough to overflow any stack that a recursive walk of a tree would use.
inline constexpr int kDeep = 100'000;

inline constexpr const char* kSilent = nullptr;
inline constexpr const char* kInvalid = "The Concrete Parameter is invalid";
inline constexpr const char* kEmptyID = "The Concrete Parameter is invalid for ID is empty";
inline constexpr const char* kInvalidEnum = "The Concrete Parameter is invalid for Enum variable is invalid";
inline constexpr const char* kNullPointer = "The Concrete Parameter is invalid for pointer is null";
inline constexpr const char* kInvalidIndex = "The Concrete Parameter is invalid for Index is invalid";

/// The lines of the log since the last call.
std::vector<std::string> TakeLogLines();

struct Refusal {
    const char* Operation;
    const char* Message;
    std::function<bool()> IsRefused;
};

/// Each call is refused, and logs exactly its line from the source file of that name, or none.
void ExpectRefusals(const std::string& file, const std::vector<Refusal>& refusals);

Owned<IQARNProjectObject> NewProject();

/// Makes geometry and counts how much of it is alive, to show when the library frees it.
class Watch {
public:
    CQARNCurve* NewCurve(EQARNCurveType type = EQARNCurveType::Line) const;
    CQARNGeometryModel* NewModel() const;
    CQARNSurface* NewSurface() const;
    long Alive() const { return m_token.use_count() - 1; }

private:
    std::shared_ptr<int> m_token = std::make_shared<int>();
};

/// A test with a project. It fails if it leaves a log line that it did not expect, or watched geometry alive.
class Host : public testing::Test {
protected:
    Host() { TakeLogLines(); }
    ~Host() override;

    Watch watch;
    Owned<IQARNProjectObject> project = NewProject();
};

template <class T>
Owned<T> Own(T* object) {
    return Owned<T>(object);
}

/// Takes pairs of a setter and its getter. Each text starts empty, and keeps its value while the others get theirs.
template <class T, class... Fields>
void ExpectSeparateTexts(T& object, Fields... fields) {
    EXPECT_THAT((Texts{(object.*fields.second)()...}), testing::Each(L""));
    Texts given;
    ((object.*fields.first)(given.emplace_back(std::to_wstring(given.size()))), ...);
    EXPECT_EQ((Texts{(object.*fields.second)()...}), given);
}

Owned<CQARNComponentElement> NewComponent(const std::wstring& id, Domain domain = Domain::Architecture);

}  // namespace QARN::Test
