// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// An image control showing one skin picture by name (see untSkin.h). Without a picture it is a
// transparent area that still takes the mouse, which is how drag handles such as a window's
// title strip are made. The picture is drawn at its designed size from the top-left corner, or
// stretched over the whole control.
class TSkinImage : public QWidget {
    Q_OBJECT
public:
    explicit TSkinImage(QWidget* parent = nullptr);

    // Shows the named picture; an empty name shows nothing.
    void LoadPicture(const QString& name);
    const QString& PictureName() const { return FPictureName; }

    void SetStretch(bool stretch);
    bool Stretch() const { return FStretch; }

    // Makes a picture that acts on a click a button for assistive technology as well: its
    // press action runs `press`. Its tool tip or accessible name says what it does.
    void SetPressAction(std::function<void()> press);
    const std::function<void()>& PressAction() const { return FPress; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString FPictureName;
    bool FStretch = false;
    std::function<void()> FPress;
};
