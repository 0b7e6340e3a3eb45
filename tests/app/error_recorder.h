#pragma once
// A fixture that records what the error handler receives, and removes the handler afterwards.

#include "platform/errors.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

struct RecordedError {
    int number;
    QString location;
};

class ErrorRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorHandler([this](const platform::ErrObject& err, const QString& location, long) {
            errors.push_back({err.Number, location});
        });
    }
    void TearDown() override { platform::SetErrorHandler({}); }

    std::vector<RecordedError> errors;
};
