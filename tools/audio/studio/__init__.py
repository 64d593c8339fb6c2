"""Turns the text in content/audio/sources into sound."""
