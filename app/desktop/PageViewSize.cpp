/*
 * Shrinks a share of the screen's width until half the resulting width is lower than the screen.
 */
#include "app/desktop/PageViewSize.h"

QSize PageViewSize(const QRect &screen)
{
    // right - left + 1 and bottom - top + 1, as QRect counts them.
    const int screenWidth = screen.width();
    const int screenHeight = screen.height();
    float share = 0.7f;
    int width = 0;
    int height = 0;
    do
    {
        width = static_cast<int>(static_cast<float>(screenWidth) * share);
        height = static_cast<int>(static_cast<float>(screenWidth) * share * 0.5f);
        // Lowered before the test, so the loop condition checks the next share, not the one just
        // used.
        share -= 0.05f;
    } while (height >= screenHeight && share > 0.05f);
    return QSize(width, height);
}
