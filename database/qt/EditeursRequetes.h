#pragma once
// The inspector rows that open the query dialogs: "ExpressionSQL" and "RequeteAvanceeSQL" (the
// SQL editor), "Requete" (the query wizard), "Tri" and "TriDeplacementMagnetoscope" (the fixed sort) and
// "ControleUnicite" (the uniqueness controls).
void InstalleEditeursRequetes();
