#include "app/mainwindow/HDRMainWindow.h"

#include <iostream>

HDRMainWindow::HDRMainWindow(int openCLErrorFlag, const QString &arguments, const QString &systemName)
    : m_iOpenCLErrorFlag(openCLErrorFlag), m_strArguments(arguments), m_strSystemName(systemName)
{
}

void HDRMainWindow::receiveMessage(const QString &text)
{
    std::cout << "Message received: " << text.toStdString() << std::endl;
}
