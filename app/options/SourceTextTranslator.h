// The German translation file, installed beneath the running language's: a
// translation key the running language lacks shows its German text, never
// the key itself. Language selection (RuntimeOptions::SelectLanguage) loads
// it; start-up installs it before the language's own translator, because Qt
// asks the translator installed last first.
#pragma once

class QTranslator;

QTranslator &SourceTextTranslator();
