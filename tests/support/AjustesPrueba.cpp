/*
 * Registers a googletest listener that snapshots the published settings as each test starts and
 * publishes that snapshot again when the test ends, so a test's changes do not carry into the
 * next.
 */
#include "AjustesPrueba.h"

#include <gtest/gtest.h>

namespace {
class AjustesPorPrueba : public ::testing::EmptyTestEventListener {
    std::shared_ptr<const Ajustes> m_antes;

    void OnTestStart(const ::testing::TestInfo&) override { m_antes = InstantaneaAjustes(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        PublicarAjustes(m_antes);
        m_antes.reset();
    }
};
} // namespace

void InstalarAjustesPorPrueba()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new AjustesPorPrueba);
}
