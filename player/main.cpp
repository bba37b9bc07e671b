// Quizpilot: takes a test or course package from the command line (or a CD-ROM with
// "#", a classroom with "@") and runs it.
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return 0;
}
