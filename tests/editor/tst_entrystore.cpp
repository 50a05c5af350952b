// The store of the balance check's texts: a text made of a stretch and outer characters reads, hashes, orders
// and compares as the plain text it stands for, whether the stretch was copied or read from a line.
#include "editor/core/entrystore.h"
#include "editor/core/polynomialhash.h"

#include <QTest>

class TestEntryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAsItsPlainText_data();
    void readsAsItsPlainText();
    void ordersAndComparesAsPlainTexts();
    void lineStretchesFollowTheCapitalRule();
};

namespace {

struct Stored
{
    EntryStore store;
    QVector<EntryStore::Text> texts;
    QStringList plain;
};

// Every text given, once copied and once with an outer character before or after it (or both), each
// alongside the plain text it stands for; long ones are longer than the store compares letter by letter.
void fill(Stored &stored, const QStringList &letters)
{
    for (const QString &text : letters) {
        const EntryStore::Text copied = stored.store.add(text);
        stored.texts << copied << EntryStore::withBefore(copied, u'<') << EntryStore::withAfter(copied, u'>')
                     << EntryStore::withAfter(EntryStore::withBefore(copied, u'<'), u' ')
                     << EntryStore::part(EntryStore::withBefore(copied, u'<'), 0, int(text.size()));
        stored.plain << text << u'<' + text << text + u'>' << u'<' + text + u' '
                     << (u'<' + text).left(text.size());
    }
    stored.store.seal();
}

QString longText(const QString &piece, int copies)
{
    return piece.repeated(copies);
}

} // namespace

void TestEntryStore::readsAsItsPlainText_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::newRow("short") << QStringList{"", "/", "TABLE border", "b>x y>", "<P>"};
    QTest::newRow("long") << QStringList{longText("for(i<1;i++)x ", 9) + ">", longText("<a>", 40),
                                         longText("ab", 50)};
}

void TestEntryStore::readsAsItsPlainText()
{
    QFETCH(QStringList, letters);
    Stored stored;
    fill(stored, letters);
    for (qsizetype t = 0; t < stored.texts.size(); ++t) {
        const EntryStore::Text &text = stored.texts.at(t);
        const QString &plain = stored.plain.at(t);
        QCOMPARE(text.size(), int(plain.size()));
        QCOMPARE(stored.store.toString(text), plain);
        QCOMPARE(stored.store.toString(text, 3), plain.left(3));
        QCOMPARE(stored.store.firstBlank(text), int(plain.indexOf(u' ')));
        for (int from = 0; from <= plain.size(); ++from) {
            QCOMPARE(stored.store.nextGreaterThan(text, from), int(plain.indexOf(u'>', from)));
            for (const int length : {0, 1, 2, int(plain.size()) - from}) {
                if (from + length > plain.size())
                    continue;
                QCOMPARE(stored.store.hashOf(text, from, length),
                         PolynomialHash::ofText(QStringView(plain).mid(from, length)));
                QCOMPARE(stored.store.toString(EntryStore::part(text, from, length)),
                         plain.mid(from, length));
            }
        }
    }
}

void TestEntryStore::ordersAndComparesAsPlainTexts()
{
    Stored stored;
    const QString line = longText("for(i=0;i<1;i++)x();", 5);
    fill(stored, {line, line + u'x', line.left(line.size() - 1), line.toUpper(), "<", "", "<P>", "<P>x"});
    for (qsizetype a = 0; a < stored.texts.size(); ++a) {
        for (qsizetype b = 0; b < stored.texts.size(); ++b) {
            const QString &first = stored.plain.at(a);
            const QString &second = stored.plain.at(b);
            QCOMPARE(stored.store.equal(stored.texts.at(a), stored.texts.at(b)), first == second);
            QCOMPARE(stored.store.precedes(stored.texts.at(a), stored.texts.at(b)), first < second);
        }
    }
}

void TestEntryStore::lineStretchesFollowTheCapitalRule()
{
    // A stretch of a line is read as it stands or in capitals, and each line is kept once per case.
    EntryStore store;
    const QString line = QStringLiteral("x <table Border=1>") + longText("<td>é", 20);
    QVERIFY(store.holdsCapital(0, line, 2, 16));
    QVERIFY(!store.holdsCapital(0, line, 18, 80));
    const EntryStore::Text asItStands = store.addLineStretch(0, line, 2, 16, false, u'>');
    const EntryStore::Text inCapitals = store.addLineStretch(0, line, 18, 80, true);
    const EntryStore::Text again = store.addLineStretch(0, line, 3, 5, true);
    const int stored = int(store.characters().size());
    store.addLineStretch(0, line, 0, 4, false);
    QCOMPARE(int(store.characters().size()), stored);
    store.seal();
    QCOMPARE(store.toString(asItStands), line.mid(2, 16) + u'>');
    QCOMPARE(store.toString(inCapitals),
             line.mid(18, 80).replace(QStringLiteral("td"), QStringLiteral("TD")));
    QCOMPARE(store.toString(again), QStringLiteral("TABLE"));
    QCOMPARE(store.hashOf(inCapitals, 0, inCapitals.size()),
             PolynomialHash::ofText(store.toString(inCapitals)));
}

QTEST_GUILESS_MAIN(TestEntryStore)
#include "tst_entrystore.moc"
