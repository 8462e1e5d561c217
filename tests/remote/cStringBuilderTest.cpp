/*
 * Checks how cStringBuilder grows in whole chunks, how it edits its text, and how it searches only
 * the text in use, never the spare room.
 */
#include "Impresion.h"
#include "remote/cStringBuilder.h"

#include <gtest/gtest.h>

namespace {

TEST(cStringBuilder, GrowsByWholeChunksAndKeepsTheText)
{
    cStringBuilder sb;
    // A new builder has 8192-character chunks and an empty text.
    EXPECT_EQ(sb.ChunkSize(), 8192);
    EXPECT_EQ(sb.toString(), QString());
    sb.Append(QStringLiteral("hola"));
    EXPECT_EQ(sb.Length(), 4);
    EXPECT_EQ(sb.Capacity(), 8192);
    // 4 + 8190 = 8194 characters no longer fit in 8192, so the capacity grows by one whole chunk
    // to 16384.
    sb.Append(QString(8190, u'x'));
    EXPECT_EQ(sb.Capacity(), 2 * 8192);
    EXPECT_EQ(sb.Length(), 8194);
    sb.setChunkSize(10);
    // 16384 - 8194 = 8190 "y"s fill the room exactly; the two-character "\r\n" then takes one
    // 10-character chunk, for a capacity of 16394 and a length of 16386.
    sb.AppendNL(QString(8192 * 2 - 8194, u'y'));   // fills the room, then the line break needs one chunk
    EXPECT_EQ(sb.Capacity(), 2 * 8192 + 10);
    EXPECT_TRUE(sb.toString().startsWith(QStringLiteral("holax")));
    EXPECT_TRUE(sb.toString().endsWith(QStringLiteral("y\r\n")));
    sb.HeapMinimize();
    EXPECT_EQ(sb.Capacity() - sb.Length(), 8);
    sb.setTheString(QStringLiteral("otro"));
    EXPECT_EQ(sb.toString(), QStringLiteral("otro"));
    // Setting an empty text drops the capacity to zero, not just the length.
    sb.setTheString(QString());
    EXPECT_EQ(sb.Length(), 0);
    EXPECT_EQ(sb.Capacity(), 0);
}

TEST(cStringBuilder, InsertsRemovesAndFindsWithinTheTextInUse)
{
    cStringBuilder sb;
    sb.Append(QStringLiteral("abcdef"));
    // Insert positions count from 0; InsertByVal at 8, the current length, appends.
    sb.Insert(3, QStringLiteral("XY"));
    EXPECT_EQ(sb.toString(), QStringLiteral("abcXYdef"));
    sb.InsertByVal(8, QStringLiteral("!"));
    EXPECT_EQ(sb.toString(), QStringLiteral("abcXYdef!"));
    sb.Remove(3, 2);
    EXPECT_EQ(sb.toString(), QStringLiteral("abcdef!"));
    // Positions past the end, and negative ones, throw ErrorSubindice and leave the text
    // unchanged.
    EXPECT_THROW(sb.Insert(8, QStringLiteral("z")), ErrorSubindice);
    EXPECT_THROW(sb.Remove(5, 3), ErrorSubindice);
    EXPECT_THROW(sb.Remove(-1, 1), ErrorSubindice);
    EXPECT_EQ(sb.toString(), QStringLiteral("abcdef!"));

    struct {
        QString buscado;
        int inicio;
        cStringBuilder::Comparacion modo;
        int posicion;
    } casos[] = {
        {QStringLiteral("cd"), 1, cStringBuilder::Binaria, 3},
        {QStringLiteral("CD"), 1, cStringBuilder::Binaria, 0},
        {QStringLiteral("CD"), 1, cStringBuilder::Texto, 3},
        {QStringLiteral("a"), 2, cStringBuilder::Binaria, 0},
        {QStringLiteral("a"), -5, cStringBuilder::Binaria, 1},
        {QStringLiteral("!"), 1, cStringBuilder::Binaria, 7},      // a match on the last character counts
        {QStringLiteral(" "), 1, cStringBuilder::Binaria, 0},      // the spare room is no text
        {QStringLiteral("f"), 9, cStringBuilder::Binaria, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(sb.Find(c.buscado, c.inicio, c.modo), c.posicion) << c.buscado.toStdString() << " " << c.inicio;
    // Clear releases the capacity as well.
    sb.Clear();
    EXPECT_EQ(sb.toString(), QString());
    EXPECT_EQ(sb.Capacity(), 0);
}

} // namespace
