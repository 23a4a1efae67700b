// SPDX-FileCopyrightText: 2026 Quindle developers
// SPDX-License-Identifier: MIT
#include "fileconversion.h"

#include <QDesktopServices>
#include <QDir>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFutureWatcher>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "conversion.h"
#include "userbankfile.h"

namespace
{

FileConversion::TargetQuestion targetQuestion = [](QWidget *parent, const QString &title, const QString &proposed) {
    return QFileDialog::getSaveFileName(parent, title, proposed, QStringLiteral("CSV (*.csv *.txt);;* (*)"));
};

QString fromUtf8(const std::string &text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The file names in UTF-8, as the conversion takes them on every system.
std::string utf8Path(const QString &path) { return QDir::toNativeSeparators(path).toStdString(); }

} // namespace

FileConversion::FileConversion(
    QWidget *parent, const QString &input, std::shared_ptr<const bankdata::BankData> bankData, std::string today, account::Language language)
    : QObject(parent)
    , m_parent(parent)
    , m_input(input)
    , m_bankData(std::move(bankData))
    , m_today(std::move(today))
    , m_language(language)
    , m_german(language == account::Language::German)
{
}

FileConversion::~FileConversion() { m_cancelled->store(true); }

void FileConversion::setTargetQuestion(TargetQuestion question) { targetQuestion = std::move(question); }

void FileConversion::start()
{
    const QString proposed = fromUtf8(conversion::proposedTarget(m_input.toStdString()));
    m_target = targetQuestion(m_parent, m_german ? QStringLiteral("Umgewandelte Datei speichern") : QStringLiteral("Save the converted file"), proposed);
    if (m_target.isEmpty()) {
        Q_EMIT finished(false, {});
        deleteLater();
        return;
    }

    conversion::Settings settings;
    settings.language = m_language;
    settings.today = m_today;
    const conversion::Input input { utf8Path(m_input), {}, 0, std::nullopt };
    const conversion::Output output { utf8Path(m_target), {}, std::nullopt, nullptr };
    auto *watcher = new QFutureWatcher<conversion::Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        if (m_progressTimer)
            m_progressTimer->stop();
        if (m_progress) {
            m_progress->close();
            m_progress->deleteLater();
            m_progress = nullptr;
        }
        const conversion::Result result = watcher->result();
        watcher->deleteLater();
        const bool converted = result.status == conversion::Result::Status::Converted;
        Q_EMIT finished(converted, converted ? m_target : QString());
        if (result.status == conversion::Result::Status::Cancelled) {
            deleteLater();
            return;
        }
        if (!converted) {
            auto *box = new QMessageBox(QMessageBox::Warning, m_german ? QStringLiteral("Quindle – Umwandeln") : QStringLiteral("Quindle – Convert"),
                fromUtf8(result.error), QMessageBox::Close, m_parent);
            box->setObjectName(QStringLiteral("conversionFailed"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setAttribute(Qt::WA_WindowPropagation); // the window's font
            box->open();
            deleteLater();
            return;
        }
        showResult(result.summary);
    });
    // The bank data stays while the conversion runs, even when the window takes newer data.
    watcher->setFuture(QtConcurrent::run(
        [table = &this->table(), bankData = m_bankData, input, output, settings, cancelled = m_cancelled, rows = m_rows, percent = m_percent]() {
            return conversion::convertFile(*table, input, output, settings, [&](std::uint64_t done, std::uint64_t bytes, std::uint64_t size) {
                rows->store(done);
                percent->store(size > 0 ? int(std::min<std::uint64_t>(100, bytes * 100 / size)) : 0);
                return !cancelled->load();
            });
        }));
    showProgress();
}

void FileConversion::showProgress()
{
    m_progress = new QProgressDialog(m_german ? QStringLiteral("%1 wird umgewandelt …").arg(QFileInfo(m_input).fileName())
                                              : QStringLiteral("Converting %1 …").arg(QFileInfo(m_input).fileName()),
        m_german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"), 0, 100, m_parent);
    m_progress->setObjectName(QStringLiteral("conversionProgress"));
    m_progress->setAttribute(Qt::WA_WindowPropagation); // the window's font
    m_progress->setWindowTitle(QStringLiteral("Quindle"));
    m_progress->setWindowModality(Qt::WindowModal);
    // Only a file that takes longer than a moment shows it.
    m_progress->setMinimumDuration(500);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    connect(m_progress, &QProgressDialog::canceled, this, [this] { m_cancelled->store(true); });
    m_progressTimer = new QTimer(this);
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        m_progress->setValue(m_percent->load());
        m_progress->setLabelText((m_german ? QStringLiteral("%1 wird umgewandelt: %2 Zeilen") : QStringLiteral("Converting %1: %2 rows"))
                                     .arg(QFileInfo(m_input).fileName())
                                     .arg(m_rows->load()));
    });
    m_progressTimer->start(100);
}

const bankdata::Table &FileConversion::table() const { return m_bankData ? m_bankData->table(bankdata::Table::builtIn()) : bankdata::Table::builtIn(); }

void FileConversion::showResult(const conversion::Summary &counted)
{
    QString text = fromUtf8(conversion::summaryText(counted, table(), m_language));
    if (!counted.problems.empty()) {
        text += m_german ? QStringLiteral("\nZeilen, die Aufmerksamkeit brauchen:\n") : QStringLiteral("\nRows that need attention:\n");
        for (const conversion::ProblemRow &row : counted.problems)
            text += (m_german ? QStringLiteral("Zeile %1: %2\n") : QStringLiteral("line %1: %2\n")).arg(row.line).arg(fromUtf8(row.note));
    }

    auto *dialog = new QDialog(m_parent);
    dialog->setObjectName(QStringLiteral("conversionSummary"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_WindowPropagation); // the window's font
    dialog->setWindowTitle(m_german ? QStringLiteral("Quindle – Umgewandelt") : QStringLiteral("Quindle – Converted"));
    auto *layout = new QVBoxLayout(dialog);
    auto *heading = new QLabel((m_german ? QStringLiteral("Geschrieben: %1") : QStringLiteral("Written: %1")).arg(QDir::toNativeSeparators(m_target)));
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto *summary = new QPlainTextEdit(text);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setReadOnly(true);
    summary->setAccessibleName(m_german ? QStringLiteral("Zusammenfassung") : QStringLiteral("Summary"));
    // Measured in the user's font, so that most problem rows fit on one line at any text size.
    const QFontMetrics metrics = summary->fontMetrics();
    summary->setMinimumSize(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 16);
    layout->addWidget(summary);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(m_german ? QStringLiteral("Schließen") : QStringLiteral("Close"));
    QPushButton *open = buttons->addButton(m_german ? QStringLiteral("Ergebnis öffnen") : QStringLiteral("Open the result"), QDialogButtonBox::ActionRole);
    open->setObjectName(QStringLiteral("openResult"));
    connect(open, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_target)); });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // The conversion goes with the summary, which its button needs.
    connect(dialog, &QObject::destroyed, this, &QObject::deleteLater);
    dialog->open();
    summary->setFocus();
}
