// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a memoboard whose tab holds 100, 1,000 and 10,000 notes: the time until the window
// is shown and answers input (FirstPaint), until every note can be seen and reached (the board
// opens no more note windows on its own: AllReachable, the benchmark's time), until "go to note"
// has shown the note lying farthest from the view (GoToFar) and until the notes around it are
// there too (GoToFarFilled), the resident memory before (Before), at the peak (VmHWM) and once
// the board has closed (Closed). The floor (BoardFloor) is one plain widget that paints the same
// notes' text in the same rectangles. Run with QT_QPA_PLATFORM=offscreen.
#include "frmData.h"
#include "frmMemoboard.h"
#include "frmMemoboardData.h"
#include "frmMessage.h"
#include "untDB.h"
#include "untMemoboardDB.h"
#include "untNoteColors.h"
#include "untNoteDB.h"
#include "untPaths.h"
#include "untSchema.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>

namespace {
// A data folder with one memoboard whose tab holds `notes` notes spread over the page.
class BoardStore {
public:
    explicit BoardStore(int notes) {
        VelmarPaths::SetDataFolderOverride(FFolder.path());
        TfmData::Instance().Disconnect();
        CreateSchema();
        FBoard = MemoboardDB::AddMemoboard(QStringLiteral("Big"));
        SQLite::Transaction transaction(TfmData::Instance().Connection());
        const QString content =
            QStringLiteral("Call the printer about the spring catalogue, ").repeated(4);
        const QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}"
                                           "\\viewkind4\\uc1\\pard\\f0\\fs16 ") +
                            content + QStringLiteral("\\par\r\n}");
        for (int note = 0; note < notes; ++note) {
            const QString position =
                QStringLiteral("%1,%2").arg(12 + (note % 40) * 30).arg(12 + (note / 40) * 20);
            if (!RunSQLParams(
                    QStringLiteral("INSERT INTO Note(ParentId,Position,Content,Rtf,Color,Type,"
                                   "Type2,Type3,NoteType,Size,CreateTime,ModifyTime,NTime,"
                                   "TimeOut,TimeOutType) VALUES(:t,:p,:c,:r,8454143,1,1,0,0,"
                                   "'172,120','46366.5','46366.75','0',0,0)"),
                    {{QStringLiteral("t"), FBoard.TabId},
                     {QStringLiteral("p"), position},
                     {QStringLiteral("c"), content},
                     {QStringLiteral("r"), rtf}}))
                throw std::runtime_error("insert failed");
        }
        transaction.commit();
        FFarNote = int(TfmData::Instance().Connection().getLastInsertRowid());
        TfmMemoboardData::Instance().SetMessageBox(&FMessage);
    }
    ~BoardStore() {
        TfmMemoboardData::Instance().SetMessageBox(nullptr);
        TfmData::Instance().Disconnect();
        VelmarPaths::SetDataFolderOverride({});
    }

    const TNewMemoboard& Board() const { return FBoard; }
    // The note lying farthest from the top left of the page: the last one stored.
    int FarNote() const { return FFarNote; }

private:
    QTemporaryDir FFolder;
    TfmMessage FMessage;
    TNewMemoboard FBoard;
    int FFarNote = 0;
};

// A line of /proc/self/status in MB: "VmHWM" (the peak resident size) or "VmRSS" (now).
double StatusMB(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = field + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// The kernel sets VmHWM back to the present resident size, so each size has a peak of its own.
void ResetPeak() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

void ProcessEventsUntil(const std::function<bool()>& done) {
    while (!done())
        QCoreApplication::processEvents();
}

// Closes the board and lets the event loop run once more, as it does after the user closes it.
void CloseBoard(TfmMemoboard* window) {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double ElapsedMs(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e6;
}

void MemoboardOpen(benchmark::State& state) {
    const int notes = int(state.range(0));
    BoardStore store(notes);
    for (auto _ : state) {
        ResetPeak();
        state.counters["Before_MB"] = StatusMB("VmRSS");
        QElapsedTimer clock;
        clock.start();
        TfmMemoboard* window = TfmMemoboardData::Instance().OpenMemoboard(store.Board().MemoboardId,
                                                                          store.Board().TabId);
        QCoreApplication::processEvents();
        state.counters["FirstPaint_ms"] = ElapsedMs(clock);
        ProcessEventsUntil([window] { return !window->IsLoadingNotes(); });
        state.SetIterationTime(ElapsedMs(clock) / 1000);

        QElapsedTimer goTo;
        goTo.start();
        TfmMemoboardData::Instance().ShowNoteOnMemoboard(store.FarNote());
        QCoreApplication::processEvents();
        state.counters["GoToFar_ms"] = ElapsedMs(goTo);
        ProcessEventsUntil([window] { return !window->IsLoadingNotes(); });
        state.counters["GoToFarFilled_ms"] = ElapsedMs(goTo);
        state.counters["Windows"] = double(window->Notes().size());
        state.counters["Peak_MB"] = StatusMB("VmHWM");

        state.PauseTiming();
        CloseBoard(window);
        state.counters["Closed_MB"] = StatusMB("VmRSS");
        state.ResumeTiming();
    }
}

// The floor: one widget the size of a memoboard window that paints every note lying in the
// part it repaints, back to front, as a rectangle of the note's colour with its text.
class TFloorBoard : public QWidget {
public:
    explicit TFloorBoard(QList<NoteRecord> notes) : FNotes(std::move(notes)) {
        resize(TfmMemoboard::DesignWidth, TfmMemoboard::DesignHeight);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        for (auto note = FNotes.crbegin(); note != FNotes.crend(); ++note) {
            const QRect area(note->position.value_or(QPoint()), note->size);
            if (!area.intersects(event->rect()))
                continue;
            painter.fillRect(area, ColorFromValue(note->color));
            painter.drawText(area.adjusted(5, 22, -5, -18), Qt::TextWordWrap, note->content);
        }
    }

private:
    QList<NoteRecord> FNotes;
};

void BoardFloor(benchmark::State& state) {
    const int notes = int(state.range(0));
    BoardStore store(notes);
    for (auto _ : state) {
        ResetPeak();
        state.counters["Before_MB"] = StatusMB("VmRSS");
        QElapsedTimer clock;
        clock.start();
        auto* floor = new TFloorBoard(NoteDB::ListForLoading(0, store.Board().TabId));
        floor->show();
        QCoreApplication::processEvents();
        state.SetIterationTime(ElapsedMs(clock) / 1000);
        state.counters["FirstPaint_ms"] = ElapsedMs(clock);
        state.counters["Peak_MB"] = StatusMB("VmHWM");
        state.PauseTiming();
        delete floor;
        state.counters["Closed_MB"] = StatusMB("VmRSS");
        state.ResumeTiming();
    }
}
BENCHMARK(BoardFloor)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
BENCHMARK(MemoboardOpen)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
