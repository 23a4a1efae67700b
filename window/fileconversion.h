// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include "account.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QProgressDialog;
class QTimer;
class QWidget;
namespace bankdata
{
struct BankData;
class Table;
}
namespace conversion
{
struct Summary;
}

// A member list converted from the window, exactly as quindle-iban --csv converts it (the
// conversion library decides every column and note): the user names the result (proposed as
// "members-iban.csv" beside the input), a progress bar with Cancel shows while it runs in the
// background, and a summary with the counts and the first rows that need attention follows, with a
// button that opens the result. A file that cannot be converted says why in the command line's words.
class FileConversion : public QObject
{
    Q_OBJECT

public:
    // Asks for the result's name in a dialog titled "title", proposing "proposed"; returns an empty
    // name when the user cancels.
    using TargetQuestion = std::function<QString(QWidget *parent, const QString &title, const QString &proposed)>;

    // Converts "input" with the bank data "bankData" (the built-in data where it holds no file),
    // judged on "today" (YYYY-MM-DD), in "language", with dialogs over "parent".
    FileConversion(QWidget *parent, const QString &input, std::shared_ptr<const bankdata::BankData> bankData, std::string today, account::Language language);
    ~FileConversion() override;

    // Replaces the save dialog that asks for the result's name (for tests).
    static void setTargetQuestion(TargetQuestion question);

    // Asks for the result's name and starts; the object deletes itself when the user has seen the end.
    void start();

Q_SIGNALS:
    // The conversion has ended: converted, failed or cancelled; "target" is written only when converted.
    void finished(bool converted, const QString &target);

private:
    // The bank data the file is converted with.
    const bankdata::Table &table() const;
    void showProgress();
    // Shows the summary of the counts "counted", with the rows that need attention.
    void showResult(const conversion::Summary &counted);

    QWidget *const m_parent;
    const QString m_input;
    QString m_target;
    const std::shared_ptr<const bankdata::BankData> m_bankData;
    const std::string m_today;
    const account::Language m_language;
    const bool m_german; // the dialogs' words
    QProgressDialog *m_progress = nullptr;
    QTimer *m_progressTimer = nullptr;
    // Shared with the conversion's thread.
    std::shared_ptr<std::atomic<bool>> m_cancelled = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<std::uint64_t>> m_rows = std::make_shared<std::atomic<std::uint64_t>>(0);
    std::shared_ptr<std::atomic<int>> m_percent = std::make_shared<std::atomic<int>>(0);
};
