// Empty layouts without margins or spacing, the start of every row and
// column the windows build. Each is returned without parent: the caller owns
// it until it is installed on a widget or added to another layout.
#pragma once

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

QVBoxLayout *NewVBoxLayout();
QHBoxLayout *NewHBoxLayout();
QGridLayout *NewGridLayout();
