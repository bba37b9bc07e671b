#pragma once
// Chooses Qt Multimedia's GStreamer backend, which plays every media format the works
// use and keeps working without a sound device (the FFmpeg one crashes on any file with
// sound there). Call it at the start of main(), before the first media player exists;
// a backend already chosen through QT_MEDIA_BACKEND is left alone.
void Preparar_Multimedia();
