// SPDX-License-Identifier: GPL-3.0-or-later
#include "untTabExV2.h"

#include "untClock.h"
#include "untMemoboardDB.h"
#include "untNoteColors.h"
#include "untPictureAccessible.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace {

// LeftMargin is the smallest x that EnsureVisible and the left arrow let the first tab keep when
// scrolling it into view.
constexpr int LeftMargin = 15;

// A tab is a label to the eye; assistive technology sees a page tab named by its caption,
// selected while active, whose press action activates it as a click does.
class TTabPanelAccessible : public TPictureButtonAccessible {
public:
    // The strip is held as a QPointer, so a press action after the strip is gone does nothing.
    TTabPanelAccessible(TTabPanel* tab, TTabExV2* strip)
        : TPictureButtonAccessible(tab, QAccessible::PageTab,
                                   [tab, strip = QPointer<TTabExV2>(strip)] {
                                       if (strip)
                                           strip->ActivateTab(tab);
                                   }),
          FStrip(strip) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const TTabPanel*>(widget())->text();
        return TPictureButtonAccessible::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = TPictureButtonAccessible::state();
        state.selectable = true;
        // Only the strip's active tab reports selected; with no strip left, no tab is selected.
        state.selected = FStrip && FStrip->ActiveTab() == widget();
        return state;
    }

private:
    QPointer<TTabExV2> FStrip;
};

QAccessibleInterface* TabPanelAccessible(const QString& className, QObject* object) {
    // Other classes get null, which leaves them to the other accessibility factories.
    if (className != QLatin1String("TTabPanel") || !object || !object->isWidgetType())
        return nullptr;
    auto* tab = static_cast<TTabPanel*>(object);
    // The strip is found as a direct child of the tab's parent widget, which is the host both are
    // made on.
    return new TTabPanelAccessible(
        tab, tab->parentWidget()->findChild<TTabExV2*>(QString(), Qt::FindDirectChildrenOnly));
}

QToolButton* NewArrow(QWidget* parent, Qt::ArrowType direction, const char* name) {
    auto* arrow = new QToolButton(parent);
    arrow->setObjectName(QString::fromLatin1(name));
    arrow->setArrowType(direction);
    arrow->setAutoRaise(true);
    // Each arrow is half of ArrowsWidth, so the two fill the arrows widget side by side. NoFocus
    // keeps a click on them from taking the focus.
    arrow->setFixedSize(TTabExV2::ArrowsWidth / 2, TTabExV2::ArrowsHeight);
    arrow->setFocusPolicy(Qt::NoFocus);
    return arrow;
}

} // namespace

TTabPanel::TTabPanel(int tag, const QString& caption, QWidget* host)
    : QLabel(caption, host), FTag(tag) {
    setObjectName(QStringLiteral("tab%1").arg(tag));
    InstallAccessibleFactory(TabPanelAccessible);
    // Without background fill, the Window colour set by SetColor would not be painted.
    setAutoFillBackground(true);
    setAttribute(Qt::WA_Hover);
}

void TTabPanel::SetColor(int color) {
    FColor = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, ColorFromValue(color));
    setPalette(colours);
}

TTabExV2::TTabExV2(QWidget* host)
    : QObject(host), FHost(host), FArrows(new QWidget(host)), FRenameEdit(new QLineEdit(host)) {
    setObjectName(QStringLiteral("TabExV2"));
    FArrows->setObjectName(QStringLiteral("arrows"));
    auto* row = new QHBoxLayout(FArrows);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QToolButton* left = NewArrow(FArrows, Qt::LeftArrow, "arrowLeft");
    QToolButton* right = NewArrow(FArrows, Qt::RightArrow, "arrowRight");
    left->setAccessibleName(QStringLiteral("Scroll Tabs Left"));
    right->setAccessibleName(QStringLiteral("Scroll Tabs Right"));
    row->addWidget(left);
    row->addWidget(right);
    connect(left, &QToolButton::clicked, this, [this] { ScrollTabs(0); });
    connect(right, &QToolButton::clicked, this, [this] { ScrollTabs(1); });
    // The arrows sit 3 px in from the host's top-right corner and stay hidden until UpdateArrows
    // finds the tabs do not fit.
    FArrows->setGeometry(host->width() - ArrowsWidth - 3, 3, ArrowsWidth, ArrowsHeight);
    FArrows->hide();

    FRenameEdit->setObjectName(QStringLiteral("edtRename"));
    FRenameEdit->setAccessibleName(QStringLiteral("Tab name"));
    FRenameEdit->setFrame(false);
    FRenameEdit->hide();
    // The host is filtered for resizes and the rename edit for Escape. editingFinished, on Enter
    // or on losing the focus, ends a rename.
    FRenameEdit->installEventFilter(this);
    connect(FRenameEdit, &QLineEdit::editingFinished, this, &TTabExV2::EndRename);
    host->installEventFilter(this);
}

int TTabExV2::MeasureCaption(const QString& caption) const {
    return FHost->fontMetrics().horizontalAdvance(caption);
}

int TTabExV2::ClampedWidth(const QString& caption) const {
    // The caption's pixel width, kept between FMinimumWidth and MaxWidth.
    return std::clamp(MeasureCaption(caption), FMinimumWidth, MaxWidth);
}

void TTabExV2::SizeToCaption(TTabPanel* tab, int width) {
    // A tab at its minimum width centres its caption; a wider one aligns it left.
    tab->setAlignment(width > FMinimumWidth ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    tab->resize(width, tab->height());
}

void TTabExV2::PlaceInactive(TTabPanel* tab) {
    tab->setGeometry(tab->x(), FHost->height() - FTabHeight, tab->width(), FTabHeight);
}

TTabPanel* TTabExV2::AppendTab(int id, const QString& caption, int tabHeight, int minimumWidth,
                               int color) {
    // The height and minimum width are taken from every call, so the last appended tab's values
    // apply to all later layout.
    FTabHeight = tabHeight;
    FMinimumWidth = minimumWidth;
    // A tab given NoColor gets a random page colour.
    if (color == NoColor)
        color = MemoboardDB::RandomPageColor();
    auto* tab = new TTabPanel(id, caption, FHost);
    tab->SetColor(color);
    tab->installEventFilter(this);
    // right() is x + width − 1, so right() + 1 is the first free x. Example: the last tab at x 10,
    // width 60, gives the new tab x 70 + Gap.
    const int left = FTabs.isEmpty() ? FirstLeft : FTabs.last()->geometry().right() + 1 + Gap;
    // The tab starts at width 0, and SizeToCaption gives it its real width.
    tab->setGeometry(left, FHost->height() - FTabHeight, 0, FTabHeight);
    SizeToCaption(tab, ClampedWidth(caption));
    FTabs.append(tab);
    tab->show();
    // The arrows are raised so a new tab never covers them.
    FArrows->raise();
    UpdateArrows(false);
    return tab;
}

void TTabExV2::CloseUpAfter(int from) {
    // Each tab after `from` is placed Gap after its predecessor, so a width change or removal
    // closes up the rest of the row.
    for (int i = from + 1; i < FTabs.size(); ++i)
        FTabs[i]->move(FTabs[i - 1]->geometry().right() + 1 + Gap, FTabs[i]->y());
}

void TTabExV2::RemoveTab(int id) {
    TTabPanel* tab = TabById(id);
    if (!tab)
        return;
    // A tab removed while being renamed loses the edit without a rename being sent.
    if (tab == FRenamed) {
        FRenameEdit->hide();
        FRenamed = nullptr;
    }
    const int index = int(FTabs.indexOf(tab));
    tab->hide();
    // The next tab takes the removed tab's x. After removeAt it sits at `index`, so
    // CloseUpAfter(index) chains the tabs behind it.
    if (index + 1 < FTabs.size())
        FTabs[index + 1]->move(tab->x(), FTabs[index + 1]->y());
    FTabs.removeAt(index);
    CloseUpAfter(index);
    tab->deleteLater();
    // No tab is active after any removal, even when another tab than the removed one was active.
    FActive = nullptr;
}

void TTabExV2::ActivateTab(TTabPanel* tab) {
    // A pending rename is finished before the active tab changes.
    if (FRenameEdit->isVisible())
        EndRename();
    // A null tab, a tab tagged 0 or the already active tab changes nothing.
    if (!tab || tab->Tag() == 0 || tab == FActive)
        return;
    if (FActive) {
        // The old active tab returns to the inactive height at the bottom, unbold, below its
        // neighbours.
        PlaceInactive(FActive);
        SetBold(FActive, false);
        FActive->lower();
    }
    // The active tab grows Raise px upward and is raised above its neighbours.
    tab->setGeometry(tab->x(), FHost->height() - FTabHeight - Raise, tab->width(),
                     FTabHeight + Raise);
    tab->raise();
    FArrows->raise();
    FActive = tab;
    // The tab is scrolled into view before OnChange is sent.
    EnsureVisible(tab);
    emit OnChange(tab);
}

void TTabExV2::ActivateTabById(int id) {
    if (TTabPanel* tab = TabById(id))
        ActivateTab(tab);
}

void TTabExV2::ActivateLastTab() {
    if (!FTabs.isEmpty())
        ActivateTab(FTabs.last());
}

TTabPanel* TTabExV2::TabById(int id) const {
    for (TTabPanel* tab : FTabs)
        if (tab->Tag() == id)
            return tab;
    return nullptr;
}

int TTabExV2::ActiveIndex() const {
    // With no active tab, the answer is 0, the same as the first tab's index.
    return FActive ? int(FTabs.indexOf(FActive.data())) : 0;
}

void TTabExV2::BeginRename(TTabPanel* tab) {
    ActivateTab(tab);
    // If activation was refused (null or tag 0), there is no rename. An already active tab passes,
    // because FActive equals it.
    if (tab != FActive)
        return;
    FRenamed = tab;
    const int editHeight = FRenameEdit->sizeHint().height();
    // The edit lies over the tab, centred vertically and as wide as the tab.
    FRenameEdit->setGeometry(tab->x(), tab->y() + tab->height() / 2 - editHeight / 2, tab->width(),
                             editHeight);
    FRenameEdit->setText(tab->text());
    FRenameEdit->selectAll();
    FRenameEdit->show();
    FRenameEdit->raise();
    // What is typed next names the tab.
    FRenameEdit->activateWindow();
    FRenameEdit->setFocus(Qt::OtherFocusReason);
}

void TTabExV2::EndRename() {
    // This guard makes the second run, caused by hiding the edit, do nothing.
    if (!FRenameEdit->isVisible())
        return;
    const QString typed = FRenameEdit->text();
    // Hidden first: losing the focus on hiding finishes the edit again, which then does nothing.
    FRenameEdit->hide();
    TTabPanel* tab = FRenamed;
    FRenamed = nullptr;
    if (!tab)
        return;
    // Blanks alone would leave a tab with no caption to be known by: it keeps its own.
    const QString caption = typed.trimmed().isEmpty() ? tab->text() : typed;
    // The width is rechecked even when the caption is kept, and the following tabs close up when
    // it changed.
    const int width = ClampedWidth(caption);
    if (width != tab->width()) {
        SizeToCaption(tab, width);
        CloseUpAfter(int(FTabs.indexOf(tab)));
    }
    // An unchanged caption sends no TabRenamed.
    if (caption == tab->text())
        return;
    tab->setText(caption);
    emit TabRenamed(tab, caption);
}

// Answers whether a rename was open, and finishes it if so.
bool TTabExV2::FinishRename() {
    if (!FRenameEdit->isVisible())
        return false;
    EndRename();
    return true;
}

void TTabExV2::UpdateArrows(bool scrollFirstTab) {
    if (FTabs.isEmpty())
        return;
    if (scrollFirstTab)
        EnsureVisible(FTabs.first());
    // The tabs fit when the last tab ends inside the host and the first has not been scrolled left
    // of 0.
    const bool fits =
        FTabs.last()->geometry().right() + 1 <= FHost->width() && FTabs.first()->x() >= 0;
    if (fits) {
        FArrows->hide();
        return;
    }
    // The arrows are moved on every check, so they follow the host's right edge after a resize.
    FArrows->move(FHost->width() - ArrowsWidth - 3, 3);
    FArrows->show();
    FArrows->raise();
}

void TTabExV2::EnsureVisible(TTabPanel* tab) {
    if (!tab || tab->Tag() == 0)
        return;
    // The row only ever moves one way per call, so a tab that cannot lie between the margins
    // of a narrow host ends where it first fits on the side it came from.
    int direction = 0;
    for (;;) {
        const int right = tab->x() + tab->width();
        int wanted = 0;
        // A tab is too far right when it ends inside the RightReserve strip kept for the arrows,
        // and too far left when it starts before LeftMargin.
        if (right > FHost->width() - RightReserve)
            wanted = -1;
        else if (tab->x() < LeftMargin)
            wanted = 1;
        // A host no wider than the tab plus LeftMargin stops the scrolling, as does a tab already
        // in place.
        if (FHost->width() <= tab->width() + LeftMargin || wanted == 0)
            return;
        if (direction != 0 && wanted != direction)
            return;
        direction = wanted;
        // Example: a tab ending past the limit shifts the row left by ScrollStep each turn until
        // it fits. If it then starts before LeftMargin, the wish turns to 1, differs from −1, and
        // the loop stops.
        ShiftAll(wanted * ScrollStep);
    }
}

void TTabExV2::ScrollTabs(int scrollCode) {
    if (FTabs.isEmpty())
        return;
    // Code 0 is the left arrow: it moves the row right by one step, only while the first tab
    // starts before LeftMargin. Code 1 moves it left, only while the last tab reaches into the
    // right reserve.
    if (scrollCode == 0 && FTabs.first()->x() < LeftMargin)
        ShiftAll(ScrollStep);
    else if (scrollCode == 1 &&
             FTabs.last()->x() + FTabs.last()->width() > FHost->width() - RightReserve)
        ShiftAll(-ScrollStep);
}

void TTabExV2::ShiftAll(int dx) {
    for (TTabPanel* tab : FTabs)
        tab->move(tab->x() + dx, tab->y());
    // An open rename edit moves with the tabs, so it stays over the tab it names.
    if (FRenameEdit->isVisible())
        FRenameEdit->move(FRenameEdit->x() + dx, FRenameEdit->y());
}

void TTabExV2::SetBold(TTabPanel* tab, bool bold) {
    QFont font = tab->font();
    font.setBold(bold);
    tab->setFont(font);
}

bool TTabExV2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FHost) {
        // On a resize, the first tab is scrolled back into view if needed, then the arrows are
        // shown or hidden.
        if (event->type() == QEvent::Resize)
            UpdateArrows(true);
        // Host events are never consumed.
        return false;
    }
    if (watched == FRenameEdit) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Escape puts the tab's own caption back first, so EndRename sees no change and sends
            // nothing. The key is consumed.
            FRenameEdit->setText(FRenamed ? FRenamed->text() : QString());
            EndRename();
            return true;
        }
        return false;
    }
    auto* tab = qobject_cast<TTabPanel*>(watched);
    if (!tab)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        // Left and right presses both activate the tab. The press is not consumed, so the tab
        // still handles it.
        if (button == Qt::LeftButton || button == Qt::RightButton)
            ActivateTab(tab);
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            BeginRename(tab);
        // Any double-click on a tab is consumed, but only a left one starts a rename.
        return true;
    case QEvent::Enter:
        // Only inactive tabs turn bold under the pointer; the active tab's font is left as it is.
        if (tab != FActive)
            SetBold(tab, true);
        return false;
    case QEvent::Leave:
        if (tab != FActive)
            SetBold(tab, false);
        return false;
    default:
        return false;
    }
}
