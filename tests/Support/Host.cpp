/*
 * Implements the fixture's two checks: that the library logs what is expected, and that it frees
 * the geometry it was given. Log lines are read from the file and removed in one step, so each
 * check sees only what came since the last. Watched geometry shares a token with its `Watch`,
 * whose reference count then tells how many objects live.
 */
#include "Support/Host.h"

#include <fstream>
#include <regex>

namespace QARN::Test {
namespace {

using Token = std::shared_ptr<int>;

// `Clone` copies the token along with the rest, so a clone counts as alive until it is freed as
// well.
struct WatchedCurve final : CQARNCurve {
    WatchedCurve(Token token, EQARNCurveType type) : Held(std::move(token)), CurveType(type) {}
    EQARNCurveType GetCurveType() const override { return CurveType; }
    CQARNCurve* Clone() const override { return new WatchedCurve(*this); }
    Token Held;
    EQARNCurveType CurveType;
};

struct WatchedModel final : CQARNGeometryModel {
    explicit WatchedModel(Token token) : Held(std::move(token)) {}
    CQARNGeometryModel* Clone() const override { return new WatchedModel(*this); }
    Token Held;
};

struct WatchedSurface final : CQARNSurface {
    explicit WatchedSurface(Token token) : Held(std::move(token)) {}
    EQARNSurfaceType GetSurfaceType() const override { return EQARNSurfaceType{1}; }
    Token Held;
};

std::string WithoutTimeAndLineNumber(const std::string& line) {
    // Turns "09:05:17--: M in F (line : 12) at G.cpp" into "M in F at G.cpp". A line that does not
    // fit, such as one with line number 0, stays as it is and so fails the comparison.
    static const std::regex form(R"(^\d\d:\d\d:\d\d--: (.*) \(line : [1-9]\d*\)(.*)$)");
    return std::regex_replace(line, form, "$1$2");
}

}  // namespace

std::vector<std::string> TakeLogLines() {
    const char* const path = QARN_BINARY_DIR "/QARNModel.log";
    std::vector<std::string> lines;
    std::ifstream log(path);
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
    }
    // Empties the file, so that the next call returns only newer lines.
    std::ofstream(path, std::ios::trunc).close();
    return lines;
}

void ExpectRefusals(const std::string& file, const std::vector<Refusal>& refusals) {
    // Leftover lines would be blamed on the first row, so the function stops here if there are
    // any.
    ASSERT_THAT(TakeLogLines(), IsEmpty());
    int row = 0;
    for (const auto& [operation, message, isRefused] : refusals) {
        SCOPED_TRACE("row " + std::to_string(++row) + ", " + operation);
        EXPECT_TRUE(isRefused());
        std::vector<std::string> expected;
        // kSilent is a null pointer: such a row expects no line at all, and the message must not
        // be made into a string.
        if (message != kSilent) {
            expected.push_back(std::string(message) + " in " + operation + " at " + file + ".cpp");
        }
        std::vector<std::string> logged = TakeLogLines();
        std::ranges::transform(logged, logged.begin(), WithoutTimeAndLineNumber);
        EXPECT_EQ(logged, expected);
    }
}

Owned<IQARNProjectObject> NewProject() {
    return Own(CreateProjectObjectPtr(EQARNPruductType{0}, L"project"));
}

Owned<CQARNComponentElement> NewComponent(const std::wstring& id, Domain domain) {
    return Own(CQARNElementFactory::OnCreateComponent(id, domain, Type::FrameBeam));
}

CQARNCurve* Watch::NewCurve(EQARNCurveType type) const {
    // The new curve holds its own copy of the token, which raises the count by one until the curve
    // is deleted.
    return new WatchedCurve(m_token, type);
}

CQARNGeometryModel* Watch::NewModel() const {
    return new WatchedModel(m_token);
}

CQARNSurface* Watch::NewSurface() const {
    return new WatchedSurface(m_token);
}

Host::~Host() {
    // The project must go first. Members are otherwise destroyed after this body, so geometry that
    // it still owns would count as alive, and lines logged while it is torn down would be missed.
    project.reset();
    EXPECT_THAT(TakeLogLines(), IsEmpty());
    EXPECT_EQ(watch.Alive(), 0);
}

}  // namespace QARN::Test
