// The step and condition guards: a failure reaches the handler with its location and the caller goes
// on; what was thrown becomes the platform's error number.
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

// Holds copies of the error and its location, since the handler gets them by reference and the
// checks run after the guard has returned.
struct Reported {
    int number;
    QString description;
    QString location;
};

// Installs a handler that records every report in order, so a test can count reports and read them
// by index.
class ErrorsTest : public ::testing::Test {
protected:
    std::vector<Reported> reported;
    void SetUp() override {
        SetErrorHandler([this](const ErrObject& e, const QString& where, long) {
            reported.push_back({e.Number, e.Description, where});
        });
    }
    // The handler captured this; left installed, it would write into a destroyed fixture on the
    // next report from a later test.
    void TearDown() override { SetErrorHandler({}); }
};

TEST_F(ErrorsTest, FailingStepIsReportedWithItsLocationAndTheCallerGoesOn) {
    std::vector<int> ran;
    Guard g(QStringLiteral("modGlobal:SetAlbumSpecs"));
    const bool first = g.Step([&] { ran.push_back(1); });
    // Raise throws, so 2 is recorded but 99 is not. Step turns the throw into a false result, and
    // the third step still runs.
    const bool second = g.Step([&] { ran.push_back(2); Raise(errSubscript); ran.push_back(99); });
    const bool third = g.Step([&] { ran.push_back(3); });

    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, 9);
    EXPECT_EQ(reported[0].description, QStringLiteral("Subscript out of range"));
    EXPECT_EQ(reported[0].location, QStringLiteral("modGlobal:SetAlbumSpecs"));
}

TEST_F(ErrorsTest, ThrowingConditionIsReportedAndRunsTheGuardedBlock) {
    struct Case {
        const char* name;
        std::function<bool()> condition;
        bool expected;
        size_t reports;
    };
    const Case cases[] = {
        {"true", [] { return true; }, true, 0},
        {"false", [] { return false; }, false, 0},
        {"throws", []() -> bool { Raise(errTypeMismatch); }, true, 1},
    };
    for (const auto& c : cases) {
        // The list is shared by all cases; emptying it makes reported[0] belong to the current
        // case.
        reported.clear();
        bool blockRan = false;
        // A condition that throws counts as true: the "throws" case enters the block and leaves
        // one report, number 13.
        if (Cond(QStringLiteral("frmMain:Test"), c.condition)) blockRan = true;
        EXPECT_EQ(blockRan, c.expected) << c.name;
        // ASSERT rather than EXPECT, because reported[0] is read below and must exist.
        ASSERT_EQ(reported.size(), c.reports) << c.name;
        if (c.reports) {
            EXPECT_EQ(reported[0].number, 13) << c.name;
            EXPECT_EQ(reported[0].location, QStringLiteral("frmMain:Test")) << c.name;
        }
    }
}

TEST_F(ErrorsTest, ValueYieldsTheResultOrReportsAndYieldsTheFallback) {
    EXPECT_EQ(Value(QStringLiteral("a:b"), -1, [] { return 42; }), 42);
    EXPECT_TRUE(reported.empty());
    // The return type is spelled out because a body that only raises would otherwise be deduced as
    // void.
    EXPECT_EQ(Value(QStringLiteral("a:b"), -1, []() -> int { Raise(errOverflow); }), -1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].number, 6);

    Guard g(QStringLiteral("c:d"));
    // The guard supplies the location given at its construction. The list was not cleared, so this
    // failure is the second entry, at index 1.
    EXPECT_EQ(g.Value(QStringLiteral("none"), []() -> QString { throw std::out_of_range("x"); }),
              QStringLiteral("none"));
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1].number, 9);
    EXPECT_EQ(reported[1].location, QStringLiteral("c:d"));
}

TEST_F(ErrorsTest, IgnoreAndTryReportNothing) {
    EXPECT_TRUE(Ignore([] {}));
    EXPECT_FALSE(Ignore([] { Raise(errFileNotFound); }));

    // An ErrObject tests false when its number is 0, so the result of Try can be used directly as
    // a condition.
    const ErrObject none = Try([] {});
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Number, 0);
    const ErrObject err = Try([] { Raise(errFileNotFound); });
    EXPECT_TRUE(err);
    EXPECT_EQ(err.Number, 53);
    EXPECT_EQ(err.Description, QStringLiteral("File not found"));

    // The recording handler was installed throughout, so an empty list shows that neither Ignore
    // nor Try called it.
    EXPECT_TRUE(reported.empty());
}

TEST(CurrentError, MapsWhatWasThrownToTheErrorNumber) {
    struct Case {
        const char* name;
        std::function<void()> thrower;
        int number;
        QString description;
    };
    // Raise with only a number fills in the standard text, as 340 shows. An exception type without
    // a number of its own becomes 5 and keeps its what() text; a thrown int has no text, so it
    // gets the standard one for 5.
    const Case cases[] = {
        {"runtime error keeps its number", [] { Raise(340); }, 340, QStringLiteral("Control array element doesn't exist")},
        {"runtime error keeps its text", [] { Raise(5, QStringLiteral("Bad page")); }, 5, QStringLiteral("Bad page")},
        {"user number", [] { throw RuntimeError(1001, QStringLiteral("Own")); }, 1001, QStringLiteral("Own")},
        {"bad_alloc", [] { throw std::bad_alloc(); }, 7, QStringLiteral("Out of memory")},
        {"out_of_range", [] { throw std::out_of_range("at"); }, 9, QStringLiteral("Subscript out of range")},
        {"other std::exception keeps its text", [] { throw std::runtime_error("disk on fire"); }, 5,
         QStringLiteral("disk on fire")},
        {"not an exception", [] { throw 42; }, 5, QStringLiteral("Invalid procedure call or argument")},
    };
    for (const auto& c : cases) {
        const ErrObject e = Try(c.thrower);
        EXPECT_EQ(e.Number, c.number) << c.name;
        EXPECT_EQ(e.Description, c.description) << c.name;
    }
}

TEST(ReportError, HandlerThatThrowsNeverLetsTheExceptionEscape) {
    int calls = 0;
    SetErrorHandler([&](const ErrObject&, const QString&, long) {
        ++calls;
        throw std::runtime_error("handler failed");
    });
    EXPECT_NO_THROW(ReportError({5, QStringLiteral("x")}, QStringLiteral("a:b")));
    // Set only after both guards have returned, so it shows that control really passed them.
    bool after = false;
    EXPECT_NO_THROW({
        Step(QStringLiteral("a:b"), [] { Raise(errOverflow); });
        Cond(QStringLiteral("a:b"), []() -> bool { Raise(errOverflow); });
        after = true;
    });
    EXPECT_TRUE(after);
    // One call each from ReportError, Step and Cond: a handler that threw stays installed and is
    // called again for the next error.
    EXPECT_EQ(calls, 3);
    // The handler refers to the local calls, so it must be removed before this function returns.
    SetErrorHandler({});
}

TEST(ReportError, HandlerMayReplaceItselfWhileItRuns) {
    int calls = 0;
    // The second increment uses the lambda's capture after the replacement, so ReportError has to
    // keep the running handler alive until it returns.
    SetErrorHandler([&](const ErrObject&, const QString&, long) {
        ++calls;
        SetErrorHandler({}); // destroys the installed handler while this call is still in it
        ++calls;
    });
    ReportError({5, {}}, QStringLiteral("a:b"));
    ReportError({5, {}}, QStringLiteral("a:b"));
    // Both increments come from the first report; the second finds no handler. Had the handler
    // stayed installed, the count would be 4.
    EXPECT_EQ(calls, 2);
}

TEST(ReportError, WithoutHandlerNothingHappens) {
    SetErrorHandler({});
    EXPECT_NO_THROW(ReportError({6, {}}, QStringLiteral("a:b")));
    // The result of Step does not depend on a handler: the failure still yields false.
    EXPECT_FALSE(Step(QStringLiteral("a:b"), [] { Raise(errOverflow); }));
}

} // namespace
