{"depthOfField": {"enabled": true, "focusDistance": 4.5, "aperture": 1.4, "focalLength": 110}}
