// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/WindowRenderer.h"

#include <gtest/gtest.h>

namespace {

// Pairs renderer strings with the expected choice between software and OpenGL drawing; the one
// parameterized test runs once per row and makes no OpenGL context itself.
struct RendererCase
{
    const char* glRenderer; // nullptr: no OpenGL context could be made
    bool software;
};

class WindowRendererChoice : public testing::TestWithParam<RendererCase>
{};

TEST_P(WindowRendererChoice, SoftwareOnlyWhereOpenGlRunsOnTheProcessor)
{
    const RendererCase& c = GetParam();
    // A null pointer has to become nullopt here: QByteArray(nullptr) would be an empty but present
    // name, and the case without a context would go untested.
    const std::optional<QByteArray> renderer =
        c.glRenderer ? std::optional(QByteArray(c.glRenderer)) : std::nullopt;
    EXPECT_EQ(WindowRenderer::prefersSoftware(renderer), c.software)
        << (c.glRenderer ? c.glRenderer : "no OpenGL");
}

// The AMD row names LLVM 15.0.6 just as the llvmpipe row does, yet expects false, so a check that
// looked for "LLVM" alone would fail here.
INSTANTIATE_TEST_SUITE_P(
    Renderers, WindowRendererChoice,
    testing::Values(RendererCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                    RendererCase{"softpipe", true}, RendererCase{"Software Rasterizer", true},
                    RendererCase{"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false},
                    RendererCase{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
                    RendererCase{"Mali-G52 (Panfrost)", false},
                    RendererCase{"Vivante GC7000 rev 6214", false}, RendererCase{nullptr, true}));

} // namespace
