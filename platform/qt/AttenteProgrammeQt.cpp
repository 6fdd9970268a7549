/*
 * Shows a modal notice while the calling code waits, and reports whether the user asked to stop.
 * Annonce opens it, the waiting code calls Patiente repeatedly so that the notice is redrawn and
 * its clicks are handled, and Termine removes it. The button, Escape and the window's close button
 * only raise one flag, which Patiente returns. Off the GUI thread these three calls do nothing.
 */
#include "platform/qt/AttenteProgrammeQt.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "platform/Textes.h"
#include "platform/qt/FenetreEcran.h"
#include "platform/qt/QtPlatform.h"

namespace plat {

namespace {

bool SurFilFenetres()
{
    return qApp && QThread::currentThread() == qApp->thread();
}

// The notice: Escape and its close button stop the wait when it may be stopped, and do nothing
// otherwise (the wait ends by itself within its time).
class NoticeAttente : public QDialog {
public:
    NoticeAttente(QWidget* proprietaire, bool annulable, bool& arretee)
        : QDialog(proprietaire), annulable_(annulable), arretee_(arretee)
    {
    }
    // The base version is not called, so the notice stays open until Termine; closing the window
    // also lands here, through QDialog's close handling.
    void reject() override
    {
        if (annulable_)
            arretee_ = true;
    }

private:
    bool annulable_;
    bool& arretee_;
};

} // namespace

ServiceAttenteProgrammeQt::ServiceAttenteProgrammeQt() = default;

ServiceAttenteProgrammeQt::~ServiceAttenteProgrammeQt()
{
    // Null if the notice went already, for instance with the window that owned it; deleting null
    // does nothing.
    delete notice_.data();
}

void ServiceAttenteProgrammeQt::Annonce(VueAnsi texte, bool annulable)
{
    // A second announcement while a notice is up changes nothing: the first text and flag stay.
    if (!SurFilFenetres() || notice_)
        return;
    arretee_ = false;
    auto* notice = new NoticeAttente(QApplication::activeWindow(), annulable, arretee_);
    notice->setObjectName(QStringLiteral("FenAttenteProgramme"));
    notice->setWindowTitle(VersQString(textes::TitreAttenteAutreProgramme));
    notice->setWindowModality(Qt::ApplicationModal);
    auto* colonne = new QVBoxLayout(notice);
    auto* texteNotice = new QLabel(VersQString(texte), notice);
    texteNotice->setObjectName(QStringLiteral("lblAttente"));
    texteNotice->setWordWrap(true);
    texteNotice->setMinimumWidth(360);
    colonne->addWidget(texteNotice);
    if (annulable) {
        auto* ligne = new QHBoxLayout;
        auto* annuler = new QPushButton(VersQString(textes::AnnulerAttente), notice);
        annuler->setObjectName(QStringLiteral("btnAnnuler"));
        QObject::connect(annuler, &QPushButton::clicked, notice, [this] { arretee_ = true; });
        ligne->addStretch();
        ligne->addWidget(annuler);
        colonne->addLayout(ligne);
        annuler->setFocus();
    }
    notice_ = notice;
    notice->adjustSize();
    CentreSurProprietaire(notice);
    notice->show();
    RameneDansEcran(notice);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool ServiceAttenteProgrammeQt::Patiente()
{
    if (!SurFilFenetres())
        return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return arretee_;
}

void ServiceAttenteProgrammeQt::Termine()
{
    if (!SurFilFenetres())
        return;
    // The QPointer becomes null by itself, which lets the next Annonce open a new notice.
    delete notice_.data();
    arretee_ = false;
}

} // namespace plat
