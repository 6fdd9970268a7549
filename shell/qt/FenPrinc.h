#pragma once
// The main window (minimal for now): the builder's base folder, the central panel, the wait
// window entry points and the status line that shows the state of the local web server.
#include <QMainWindow>
#include <string>

#include "designer/qt/ServicesFenPrinc.h"

class QLabel;
class QScrollArea;
class QTreeWidget;

// The first main window built serves the structure view its page (TServicesFenPrinc) until it
// is destroyed.
class TFenPrinc : public QMainWindow, public TServicesFenPrinc {
    Q_OBJECT
public:
    explicit TFenPrinc(QWidget* proprietaire = nullptr);
    ~TFenPrinc() override;

    QScrollArea* DonneContainer() const override { return Container; }
    QWidget* DonnePourMouseWheel() const override;

    // Shows the wait window with the title and hides the central panel; with a duration other
    // than -1 (seconds) the wait window hides itself after it and the panel comes back.
    void AfficheAttente(const std::string& titre, int duree);
    // Hides the wait window and shows the central panel again.
    void MasqueAttente();
    // Status line: "Prêt", or why the local server cannot be used.
    void AfficheEtatConnexionLocale(bool ok);
    // Key preview of the window: while a QRB is shown with its structure view, a key pressed in
    // the window goes to the design window that takes keys first; the arrows and Delete that act
    // on its selection go no further.
    bool eventFilter(QObject* objet, QEvent* e) override;

    // Base folder of the local web application (holds dossiers.conf), never ending with a
    // separator.
    std::string RepBase;

    QWidget* PanneauCentral = nullptr;
    QScrollArea* Container = nullptr;        // page of the structure view
    QTreeWidget* PourMouseWheel = nullptr;   // takes the focus so that the wheel scrolls the page
    QLabel* lblInfoConnexionLocale = nullptr;
    QLabel* imgConnexionHttpOk = nullptr;
    QLabel* imgConnexionHttpKo = nullptr;
    QLabel* LigneEtatNomTrt = nullptr;

private slots:
    void MontrePanneauCentral();
};

// The main window (null until created).
extern TFenPrinc* FenPrinc;
