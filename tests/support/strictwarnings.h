#pragma once

// Makes every Qt warning of the running test function a failure, save the few harmless ones of the test
// machine's environment. Call it first in each test class's init(): Qt Test forgets it after each function.
// A warning a test provokes on purpose is announced there with QTest::ignoreMessage.
void failOnUnexpectedWarnings();
